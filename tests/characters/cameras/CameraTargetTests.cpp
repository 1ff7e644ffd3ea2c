/*
 * Runs a small scene with a target group, a boss whose attacher uses the Interest prefab, and a
 * canvas with a screen flash. The fixture loads it before each test. The tests then move time
 * forward and read the group's member list, where a target shows up as a weight that rises after a
 * delay and as an entry that later disappears. The last test leaves the boss alone and checks
 * which option and conditions decide a flash.
 */
#include "characters/cameras/CameraFlash.h"
#include "characters/cameras/CameraTarget.h"
#include "interaction/damage/Damageable.h"
#include "platform/cameras/TargetGroup.h"
#include "platform/ui/Image.h"
#include "support/SceneTest.h"

namespace Corvantis::Cameras {
namespace {

class CameraTargetTest : public SceneTest {
protected:
    CameraTargetTest() {
        AddFile("Interest.json", R"({ "Components": [{ "Type": "CameraTarget" }] })");
        LoadScene(R"({ "Template": "Tests/Round" },
            { "Name": "Group", "Components": [{ "Type": "TargetGroup" }, { "Type": "CameraTargetGroup", "Group": "." }] },
            { "Name": "Boss", "Position": [10, 0, 0],
              "Components": [{ "Type": "Damageable" }, { "Type": "CameraTargetAttacher", "CameraTargetPrefab": "Interest" }] },
            { "Name": "Flash", "Template": "Interface/Canvas", "Components": [{ "Type": "Image" }, { "Type": "UiScreenFlash" }] })");
    }

    static const std::vector<TargetGroup::Member>& Members() { return At<TargetGroup>("Group").Members; }
};

TEST_F(CameraTargetTest, ATargetIsEasedInAndLeftBehindToFadeWhenItsObjectDies) {
    RunSeconds(4);
    EXPECT_NEAR(Members().at(0).Weight, 0, 1e-4f);
    RunSeconds(2);
    // At 6 s the weight is 0.05, half of the 0.1 that the next test gets without a duration, so
    // the ramp is still under way.
    EXPECT_NEAR(Members().at(0).Weight, 0.05f, 1e-3f);

    At<Damage::Damageable>("Boss").Kill();
    RunSeconds(0.1f);
    // The member must outlive the boss and keep its last place while it fades, or the camera would
    // jump.
    EXPECT_EQ(Members().at(0).Target->Position(), Vector3(10, 0, 0));
    RunSeconds(3);
    EXPECT_TRUE(Members().empty());
    EXPECT_FALSE(FindComponent<CameraTarget>());
}

TEST_F(CameraTargetTest, AWarmUpWithoutDurationGivesFullWeightAfterItsDelay) {
    At<CameraTargetGroup>("Group").WarmupDuration = 0;
    RunSeconds(3.9f);
    EXPECT_EQ(Members().at(0).Weight, 0);
    RunSeconds(0.2f);
    EXPECT_NEAR(Members().at(0).Weight, 0.1f, 1e-3f);

    // The boss stays alive here: a shift of half a unit is enough to end its membership.
    At("Boss").SetPosition({10.5f, 0, 0});
    RunSeconds(3);
    EXPECT_TRUE(Members().empty());
}

TEST_F(CameraTargetTest, AFlashPlaysOnlyWhenItsConditionsHold) {
    RunFrames();
    CameraFlash& flash = Make<CameraFlash>([](CameraFlash& self) { self.PlayOnEnable = false; });
    // Two entries share a language, and the later one, green, is the one shown.
    flash.LanguageOptions = {{"English", Color::Red}, {"English", Color::Green}, {"Maori", Color::Blue, false}};
    flash.Play();
    RunFrames();
    EXPECT_EQ(At<Image>("Flash").Color.WithAlpha(1), Color::Green);

    flash.MaxFramerate = 59;
    EXPECT_FALSE(flash.CanPlay());
    flash.MaxFramerate = 60;
    EXPECT_TRUE(flash.CanPlay());
    // The frame rate limit still passes, so this refusal comes from the state list alone.
    flash.PlayStates = {Gameplay::GameplayState::Playing};
    EXPECT_FALSE(flash.CanPlay());
}

}
}
