#include "characters/players/Player.h"
#include "characters/quorvel/QuorvelManager.h"
#include "gameflow/gameplay/GameplayManager.h"
#include "gameflow/gameplay/GameplayRound.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "support/Allocations.h"
#include "support/Devices.h"
#include "support/SceneTest.h"
#include "ui/dialogs/DialogCharacter.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/dialogs/DialogShower.h"
#include "ui/menus/MenuViewGroup.h"

namespace Corvantis::Ui {
namespace {

// A phone keeps its frames smooth only while the heap is left alone, so a frame in which nothing new happens must
// not allocate: whatever it needs was made while the scene loaded, or the first time it was needed.
class SteadyFrameTest : public SceneTest {
protected:
    size_t AllocationsOver(int frames) {
        const size_t before = AllocationCount();
        RunFrames(frames);
        return AllocationCount() - before;
    }
};

TEST_F(SteadyFrameTest, APlayingRoundAndItsHudAllocateNothing) {
    AddFile("Scenes/Hud.json", R"({ "Template": ["Tests/Arena", "Levels/Hud"], "Children": [
        { "Name": "Round", "Components": [{ "Type": "GameplayEvents", "OnIntro": [] }] }] })");
    Service<SceneLoader>().LoadNow("Hud");
    ASSERT_TRUE(RunUntil([] { return At<MenuViewGroup>("Hud").SelectedName() == "Playing"; }));
    RunSeconds(3);
    EXPECT_EQ(AllocationsOver(120), 0);
}

TEST_F(SteadyFrameTest, ACreatureRunningRoundAndRoundAllocatesNothing) {
    // Its ground probes, its speed limits by what lies ahead, its footsteps and the camera's ray all run each step.
    LoadScene(R"({ "Name": "Arena", "Template": "Tests/Arena" })");
    ASSERT_TRUE(RunUntil([] { return Gameplay::GameplayRound::Player()->HasControlled(); }));
    float travelled = 0;
    const auto lap = [&] {
        size_t allocations = 0;
        for (const char* key : {"D", "W", "A", "S"}) {
            const Vector3 start = Creatures::QuorvelManager::Instance()->Selected()->Host().Position();
            Devices::SetKey(key, true);
            allocations += AllocationsOver(20);
            Devices::SetKey(key, false);
            travelled += Distance(start, Creatures::QuorvelManager::Instance()->Selected()->Host().Position());
        }
        return allocations;
    };
    RunSeconds(2);
    // Until the pool holds as many footsteps' dust and sounds as are ever out at once.
    for (int laps = 0; laps < 4; ++laps) lap();
    travelled = 0;
    EXPECT_EQ(lap() + lap(), 0);
    EXPECT_GT(travelled, 8);
}

TEST_F(SteadyFrameTest, ALineSpokenAgainAllocatesNothingForItsLetters) {
    LoadScene(Format(R"({{ "Name": "Shell", "Template": "Interface/Shell" }},
        {{ "Name": "First", "Components": [{0}] }}, {{ "Name": "Again", "Components": [{0}] }})",
                     R"({ "Type": "CharacterDialogShower", "Dialog": "Interface/Dialogs/Character",
                          "Message": "the water runs clear again below the old mill" })"));
    Dialogs::DialogManager& manager = *Dialogs::DialogManager::Instance();
    // The first line makes the letters' glyphs and the room in the canvas's mesh; the second finds them all.
    for (const std::string_view shower : {"First", "Again"}) {
        At<Dialogs::DialogShower>(shower).Show();
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(manager.Current().As<Dialogs::DialogCharacter>()); }));
        const Ref<Dialogs::DialogCharacter> dialog = manager.Current().As<Dialogs::DialogCharacter>();
        ASSERT_TRUE(RunUntil([&] { return dialog->Message->Text().size() > 20; }));
        const std::string before(dialog->Message->Text());
        const size_t allocations = AllocationsOver(10);
        if (shower == "Again") {
            EXPECT_EQ(allocations, 0);
        }
        EXPECT_NE(dialog->Message->Text(), before);
        ASSERT_TRUE(RunUntil([&] { return dialog->OkButton->Host().IsActive(); }));
        manager.Close(Dialogs::Dialog::Result::OK);
        ASSERT_TRUE(RunUntil([&] { return !manager.ShowingRecently(); }));
    }
}

TEST_F(SteadyFrameTest, TheRegionMapAllocatesNothing) {
    Service<SceneLoader>().LoadNow("RegionMapIslands");
    RunSeconds(3);
    EXPECT_EQ(AllocationsOver(120), 0);
}

}
}
