/*
 * Plays rounds with their HUD and checks what the player would see: objective icons, locators and
 * arrows, creature panels, speech bubbles and health bars. Tests change the mission, the creatures
 * or the voice lines, let time run, then read the widgets' state. The waits matter, since many
 * widgets fade or fill over time and are checked both before and after they change. The layout
 * fixture goes further and compares the screen rectangles of visible graphics, to report which
 * ones cover others.
 */
#include "characters/quorvel/QuorvelManager.h"
#include "gameflow/CampaignTest.h"
#include "gameflow/gameplay/GameplayManager.h"
#include "gameflow/settings/SettingsManager.h"
#include "interaction/damage/Damageable.h"
#include "platform/input/InputDevices.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Screen.h"
#include "ui/hud/QuorvelHudModel.h"
#include "ui/objectives/UiObjective.h"
#include "ui/objectives/UiObjectiveIcon.h"
#include "ui/objectives/UiObjectiveLocator.h"
#include "ui/overlays/UiHealthBar.h"
#include "ui/voice/VoiceLineManager.h"

namespace Corvantis::Ui {
namespace {

using Creatures::QuorvelManager;

// Gives its tests a round whose player has arrows, a playing HUD, and an objective located at a
// well 60 units along x. Wells has a default initializer, so it is ready before the constructor's
// body uses it, while Mission stays empty until the scene has loaded.
class PlayingHudTest : public CampaignTest {
protected:
    PlayingHudTest() {
        LoadScene(R"({ "Name": "Round", "Template": "Tests/Round",
                       "Children": [{ "Name": "Player", "Children": [
                           { "Template": "Interface/Hud/MissionArrow" },
                           { "Name": "Arrows", "Components": [{ "Type": "UiObjectiveArrows" }] }] }] },
                     { "Name": "Hud", "Template": "Interface/Canvas",
                       "Children": [{ "Template": "Interface/Hud/Playing", "Active": true }] },
                     { "Name": "Well", "Position": [60, 0, 0] })");
        Mission = Gameplay::GameplayManager::CurrentRound()->Mission;
        Mission->AddObjectiveData(Wells);
        // Display None keeps this one off the list: the first test finds a single icon although
        // the mission has been given two objectives.
        Mission->AddObjectiveData({.Id = "Unseen", .Display = Data::ObjectiveDisplay::None, .Value = 1});
        Mission->AddObjectiveLocation(Wells, At("Well"));
        RunFrames(2);
    }

    /// Where the first objective's locator shows, in pixels.
    std::optional<Vector2> Locator() {
        // A frame has to pass first, so that the locator catches up with whatever the test has
        // just moved.
        RunFrames();
        const Ref<UiObjectiveLocator> locator = FindComponent<UiObjectiveLocator>();
        // A hidden icon gives no value, so a test can check for presence and position with the
        // same call.
        return locator->Icon->IsEnabled() ? std::optional<Vector2>(locator->Host().Position()) : std::nullopt;
    }

    // Raises the progress under the same key as the Wells objective's Id. Its Value is 2, so a
    // second call completes it.
    static void Count() { Progress::ProgressManager::Instance()->Increment("Wells"); }

    const Data::ObjectiveData Wells{
        .Id = "Wells", .Color = Color::Blue, .Weight = 1, .Display = Data::ObjectiveDisplay::Multiple, .Value = 2};
    Ref<Missions::Mission> Mission;
};

TEST_F(PlayingHudTest, AnIconFillsWithProgressAndStaysEmptyOnceComplete) {
    ASSERT_EQ(FindComponents<UiObjectiveIcon>().size(), 1u);
    const UiObjectiveIcon& icon = *FindComponent<UiObjectiveIcon>();
    Count();
    EXPECT_EQ(icon.Counter->Text(), "1/2");
    // The text changes at once but the fill lags: still 0 after 0.4 seconds, and 1/2 = 0.5 after
    // 1.1 seconds in all.
    RunSeconds(0.4f);
    EXPECT_EQ(icon.Progress->FillAmount, 0);
    RunSeconds(0.7f);
    EXPECT_EQ(icon.Progress->FillAmount, 0.5f);

    Count();
    RunSeconds(3);
    // Completion empties the fill rather than leaving it at 1, and the tick takes the counter's
    // place.
    EXPECT_EQ(icon.Progress->FillAmount, 0);
    EXPECT_TRUE(icon.Tick->Host().IsActive() && !icon.Counter->Host().IsActive());
    EXPECT_EQ(icon.Icon->Color, Color::Grey);
    EXPECT_NEAR(FindComponent<UiMissionProgress>()->Bar->FillAmount, 1, 0.01f);
}

TEST_F(PlayingHudTest, AnIconAddedWhileTheListIsHiddenAppearsWithIt) {
    At("Hud/Playing/Objectives").SetActive(false);
    Mission->AddObjectiveData({.Id = "Late", .Value = 1});
    // This frame runs while the list is inactive. The count below is taken straight after
    // reactivation with no frame between, so the new icon must not need another one.
    RunFrames();
    At("Hud/Playing/Objectives").SetActive(true);
    EXPECT_EQ(FindComponents<UiObjectiveIcon>().size(), 2u);
}

TEST_F(PlayingHudTest, ALocatorSitsOnTheEdgeOnTheSideWhereItsLocationLies) {
    // On a screen of 1280 by 720, the well to the right puts the locator 32 pixels in from the
    // edge at half height: 1280 - 32 = 1248 and 720 / 2 = 360.
    EXPECT_THAT(Locator().value(), IsNear(Vector2(1248, 360), 0.1f));
    // So close to the player, the location needs no locator.
    At("Well").SetPosition({1, 0, 1});
    EXPECT_FALSE(Locator());

    // Behind the view and a little to the left: the locator keeps its 32 pixel margin on the y
    // axis and stays in the left half, below 640.
    At("Well").SetPosition({-10, 0, -60});
    const Vector2 behind = Locator().value();
    EXPECT_NEAR(behind.y, 32, 0.1f);
    EXPECT_LT(behind.x, 640);

    // As the pause view does.
    At("Hud/Playing").SetActive(false);
    At("Hud/Playing").SetActive(true);
    // The objective is still open, so its locator must survive its view being switched off and on.
    EXPECT_TRUE(Locator());

    // Two counts complete the objective, and the locator goes although the well itself hasn't
    // moved.
    Count();
    Count();
    EXPECT_FALSE(Locator());
}

TEST_F(PlayingHudTest, ArrowsTurnToTheNearestActiveLocation) {
    SceneObject& near = SceneObject::Create("Near");
    // At 30 units this location is nearer than the well at 60, so the arrow should choose it.
    near.SetPosition({0, 0, -30});
    Mission->AddObjectiveLocation(Wells, near);
    Gameplay::GameplayManager::CurrentRound()->SetIntroComplete();
    const SpriteRenderer& guide = At<SpriteRenderer>("Round/Player/MissionArrow/Heading/Feet/Sprite");
    const SpriteRenderer& arrow = At<SpriteRenderer>("Round/Player/Arrows/ObjectiveArrow");
    RunSeconds(4.5f);
    EXPECT_FALSE(guide.IsEnabled());
    // The arrow stands 3 units from the player towards the location and 1 above the ground.
    EXPECT_THAT(arrow.Host().Position(), IsNear(Vector3(0, 1, -3), 0.02f));
    // The arrow may be partly faded, so its alpha is set aside and the rest compared with the
    // objective's blue.
    EXPECT_EQ(arrow.Color.WithAlpha(1), Color::Blue);

    // With the nearer location inactive, the well along x is the one left. The player is also
    // raised to 5, which shows that the guide follows the player's height: 5 + 0.3 = 5.3.
    near.SetActive(false);
    At("Round/Player").SetPosition({0, 5, 0});
    RunSeconds(5);
    EXPECT_THAT(guide.Host().Position(), IsNear(Vector3(2.2f, 5.3f, 0), 0.02f));
    EXPECT_NEAR(guide.Color.a, 0.9f, 0.01f);
}

TEST_F(PlayingHudTest, AnObjectivesLineNamesItAndCleansItselfUp) {
    Mission->AddScoringObjective(50);
    // Relies on the mission adding the new objective at the end of its list.
    const Ref<Missions::Objective> score = Mission->Objectives().back();
    const Ref<UiObjective> line = Instantiate(score->ObjectiveUiPrefab->Host(), At("Hud")).GetComponent<UiObjective>();
    line->SetObjective(score);
    EXPECT_EQ(line->Text->Text(), "SCORE 50 POINTS");
    RunSeconds(3.1f);
    // The Ref turns false once its target is destroyed, so this shows that the line removed
    // itself.
    EXPECT_FALSE(line);
}

using CreaturePanelTest = SceneTest;

TEST_F(CreaturePanelTest, ARespawnedCreatureGetsItsPanelBack) {
    AddFile("Scenes/Panels.json", R"({ "Template": ["Tests/Arena", "Levels/Hud"] })");
    Service<SceneLoader>().LoadNow("Panels");
    // Both parts are needed: a creature may be current before a player has taken hold of it.
    const auto isInPlay = [] { return QuorvelManager::Current() && QuorvelManager::Current()->HasPlayer(); };
    ASSERT_TRUE(RunUntil(isInPlay));
    RunSeconds(1);
    EXPECT_FALSE(At("Hud/Playing/Controls/Touch").IsActive());
    EXPECT_TRUE(At("Hud/Playing/Controls/Energy").IsActive());

    const std::vector<Ref<QuorvelHudModel>> panels = At("Hud").GetComponentsInChildren<QuorvelHudModel>();
    ASSERT_EQ(panels.size(), 4u);
    // Kept so that the later wait can tell the respawned creature from this one.
    const Ref<Creatures::Quorvel> first = panels[0]->Quorvel();
    first->Damageable->Kill();
    RunSeconds(0.6f);
    // The panel must let go of the dead creature as well as fade, or it would have nothing to pick
    // up afterwards.
    EXPECT_FALSE(panels[0]->Quorvel());
    EXPECT_EQ(panels[0]->ContentGroup->Alpha, 0);

    // Without the comparison, the wait could end on the creature that was just killed.
    ASSERT_TRUE(RunUntil([&] { return isInPlay() && QuorvelManager::Current() != first; }));
    RunSeconds(1);
    // The new creature takes over the same first panel, rather than one of the other three.
    EXPECT_EQ(panels[0]->Quorvel(), QuorvelManager::Current());
    EXPECT_EQ(panels[0]->ContentGroup->Alpha, 1);
    EXPECT_TRUE(panels[0]->HealthBar->Bar->Host().IsActive());
}

using SpeechHudTest = SceneTest;

TEST_F(SpeechHudTest, TheWidgetsThatALineHidesAreBackBeforeItsBubbleHasGone) {
    AddFile("Scenes/Speech.json", R"({ "Template": ["Tests/Arena", "Levels/Hud"],
        "Children": [{ "Name": "Line", "Template": "Interface/Voices/Wai", "Active": false,
                       "Components": [{ "Type": "VoiceLineShower", "ShowOnEnable": true,
                                        "Line": { "Message": "Level1Spray" } }] }] })");
    Service<SceneLoader>().LoadNow("Speech");
    VoiceLineManager& voices = *VoiceLineManager::Instance();
    const SceneObject& score = At("Hud/Playing/Score");
    const SceneObject& stars = At("Hud/Playing/Stars");
    // Both widgets must be active to count as shown, so a false result means that at least one is
    // hidden.
    const auto isHudShown = [&] { return score.IsActive() && stars.IsActive(); };
    ASSERT_TRUE(RunUntil(isHudShown));

    At("Line").SetActive(true);
    RunSeconds(1);
    const Ref<VoiceLineSpeaker> first = voices.Current();
    ASSERT_TRUE(first);
    EXPECT_FALSE(isHudShown());

    // A line that takes the bubble's place keeps them hidden all through.
    const Ref<VoiceLineSpeaker> second =
        voices.Show(At<VoiceLineShower>("Line").Speaker, {}, {.Message = "Level1Spray"});
    // Checked before a frame has run as well as half a second later, so that the change of speaker
    // leaves no gap in which the widgets flash up.
    EXPECT_FALSE(isHudShown());
    RunSeconds(0.5f);
    EXPECT_FALSE(first->Host().IsActive());
    EXPECT_FALSE(isHudShown());

    // Frame by frame as the second closes by itself: once it has all but faded, they show.
    int frame = 0;
    // The limit of 1200 frames ends the loop if the line never closes, and the check after it then
    // fails.
    for (; frame < 1200 && voices.Showing(); ++frame) {
        RunFrames();
        // The Ref is tested first because the bubble may be destroyed while the loop runs. Below
        // an alpha of 0.1 it counts as gone.
        const bool isBubbleSeen = second && second->Host().IsActive() && second->Root->Alpha >= 0.1f;
        if (!isBubbleSeen) {
            ASSERT_TRUE(isHudShown()) << "frame " << frame << ", bubble alpha " << (second ? second->Root->Alpha : 0);
        }
    }
    EXPECT_FALSE(voices.Showing());
    EXPECT_TRUE(isHudShown());
}

/// A level's whole HUD, with an objective off screen in every direction, at the sizes of a small tablet, a laptop, a
/// phone and a wide monitor, by keys and at each touch size. Whenua is in play, with the most buttons.
class HudLayoutTest : public SceneTest {
protected:
    struct Widget {
        std::string Path;
        Rect Area;  ///< In pixels.
    };

    /// Says what each pointer, and the speech bubble, covers.
    std::vector<std::string> Play(Vector2Int size, std::optional<TouchScale> touch) {
        // The size and the touch support are set before the scene loads, so that the HUD is built
        // for them. Overlaps are then gathered twice, before the voice line and during it, and
        // returned together.
        Screen::SetSize(size);
        Service<InputDevices>().SetTouchSupported(touch.has_value());
        Service<SceneLoader>().LoadNow("Layout");
        if (touch) Settings::SettingsManager::Instance()->Data().SetTouchScale(*touch);
        const auto isInPlay = [] { return QuorvelManager::Current() && QuorvelManager::Current()->HasPlayer(); };
        EXPECT_TRUE(RunUntil(isInPlay));

        // Far enough away to be off screen, by day from the pointer's side and by night from behind the camera.
        Missions::Mission& mission = *Gameplay::GameplayManager::CurrentRound()->Mission;
        // Steps of 5 degrees, 72 of them, make a full circle: 0 lies along z, and 18 at 90 degrees
        // lies along x. Three objectives get icons on the list, and the rest add directions
        // without crowding it.
        for (int i = 0; i < 72; ++i) {
            const Data::ObjectiveData target{
                .Id = Format("Target{0}", i),
                .Display = i < 3 ? Data::ObjectiveDisplay::Multiple : Data::ObjectiveDisplay::None,
                .Value = 2};
            mission.AddObjectiveData(target);
            SceneObject& location = SceneObject::Create(target.Id);
            const float angle = static_cast<float>(i) * 5 * DegreesToRadians;
            location.SetPosition(QuorvelManager::Current()->Host().Position() +
                                 Vector3(std::sin(angle), 0, std::cos(angle)) * 150.0f);
            mission.AddObjectiveLocation(target, location);
        }
        // Time for the pointers and icons to settle before they are measured.
        RunSeconds(2);
        std::vector<std::string> faults = Overlaps("", false);
        // The line shows itself when enabled, so activating its object is what starts the speech.
        At("Line").SetActive(true);
        RunSeconds(1.5f);
        EXPECT_TRUE(VoiceLineManager::Instance()->Showing());
        for (std::string& fault : Overlaps("while Wai speaks, ", true)) faults.push_back(std::move(fault));
        return faults;
    }

private:
    std::vector<std::string> Overlaps(std::string_view when, bool isSpeaking) {
        // The pointers' own branch is left out, or each would be reported as covering itself.
        std::vector<Widget> widgets = Visible(At("Hud/Playing"), "Locators");
        // Whenua's buttons for carrying.
        for (Widget& widget : Visible(QuorvelManager::Current()->Host(), "")) widgets.push_back(std::move(widget));
        const std::vector<Widget> pointers = Visible(At("Hud/Playing/Locators"), "");
        // Too few pointers would let the checks pass without having tested much.
        EXPECT_GT(pointers.size(), 8u);
        std::vector<Widget> bubble = isSpeaking ? Visible(At("Voices"), "") : std::vector<Widget>();
        if (isSpeaking) {
            EXPECT_FALSE(bubble.empty());
        }

        // A set, so that the same message from several graphics with one path is reported once, in
        // sorted order.
        std::set<std::string> faults;
        const auto check = [&](std::string_view what, const std::vector<Widget>& items,
                               const std::vector<Widget>& others) {
            for (const Widget& item : items) {
                for (const Widget& other : others) {
                    if (!AreOverlapping(item.Area, other.Area)) continue;
                    faults.insert(Format("{0}{1} {2} covers {3}", when, what, item.Path, other.Path));
                }
            }
        };
        // Pointers are compared with widgets and with the bubble but not with one another, so they
        // may overlap among themselves.
        check("the pointer", pointers, widgets);
        check("the pointer", pointers, bubble);
        check("the bubble's", bubble, widgets);
        return {faults.begin(), faults.end()};
    }

    static bool AreOverlapping(const Rect& a, const Rect& b) {
        // The comparisons are strict, so rectangles that only share an edge don't overlap: spans
        // of 0 to 10 and 10 to 20 fail at 10 < 10.
        return a.Min.x < b.Max().x && b.Min.x < a.Max().x && a.Min.y < b.Max().y && b.Min.y < a.Max().y;
    }

    /// Every graphic that shows below the root, leaving out one branch.
    static std::vector<Widget> Visible(SceneObject& root, std::string_view leaveOut) {
        std::vector<Widget> found;
        for (const Ref<Graphic>& graphic : root.GetComponentsInChildren<Graphic>()) {
            SceneObject& object = graphic->Host();
            // Skips what can't be seen: disabled graphics, inactive objects, and those that their
            // own colour or a group has faded to almost nothing.
            if (!graphic->IsEnabled() || !object.IsActive() || Alpha(*graphic) < 0.01f) continue;
            const Ref<Label> label = object.GetComponent<Label>();
            // A label without text draws nothing, though its rectangle still has a size.
            if (label && label->Text().empty()) continue;
            const std::string path = PathOf(object, root);
            // Paths start below the root, so the name of a direct child matches its whole branch.
            if (!leaveOut.empty() && path.starts_with(leaveOut)) continue;

            RectTransform& rect = RectTransform::Of(object);
            // The limits start reversed, so the first corner replaces both. It takes lowest() for
            // the maximum, since min() of a float is a tiny positive number.
            Vector2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
            // Going through every corner gives a rotated graphic an upright box that encloses it.
            for (const Vector2& corner : rect.LocalCorners()) {
                const Vector2 screen = rect.LocalToScreen(corner);
                min = glm::min(min, screen);
                max = glm::max(max, screen);
            }
            found.push_back({path, Rect::FromMinMax(min, max)});
        }
        return found;
    }

    // Multiplies the graphic's own alpha by that of each canvas group from its object up to the
    // top: 0.8 inside a group at 0.5 gives 0.4, and a single group at 0 hides everything below it.
    static float Alpha(const Graphic& graphic) {
        float alpha = graphic.Color.a;
        for (Ref<SceneObject> object = graphic.Host(); object; object = object->Parent()) {
            if (const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>()) alpha *= group->Alpha;
        }
        return alpha;
    }

    // Joins names upwards and stops short of the root, whose name is left out. The comparison is
    // by address, so an object elsewhere with the root's name doesn't end the walk.
    static std::string PathOf(const SceneObject& object, const SceneObject& root) {
        std::string path = object.Name();
        for (Ref<SceneObject> parent = object.Parent(); parent && &*parent != &root; parent = parent->Parent()) {
            path = parent->Name() + "/" + path;
        }
        return path;
    }

    // Only writes the scene's file. Play loads it afresh for each combination, and the line starts
    // inactive so that it stays silent until Play wants it.
    void SetUp() override {
        AddFile("Scenes/Layout.json", R"({ "Template": ["Tests/Arena", "Levels/Hud"],
            "Children": [{ "Name": "Start", "Template": "Portals/Earth" }, { "Name": "Line", "Template": "Interface/Voices/Wai", "Active": false,
                           "Components": [{ "Type": "VoiceLineShower", "ShowOnEnable": true,
                                            "Line": { "Message": "Level1Spray" } }] }] })");
    }
};

TEST_F(HudLayoutTest, PointersAndTheBubbleLeaveEveryWidgetClear) {
    const std::vector<Vector2Int> sizes{{1024, 768}, {1280, 720}, {2340, 1080}, {2560, 1080}};
    const std::vector<std::optional<TouchScale>> inputs{std::nullopt, TouchScale::Normal, TouchScale::Large,
                                                        TouchScale::ExtraLarge};
    for (const Vector2Int& size : sizes) {
        for (const std::optional<TouchScale> input : inputs) {
            // Names the size and input in a failure's message, with -1 standing for play by keys.
            SCOPED_TRACE(Format("{0}x{1}, touch {2}", size.x, size.y, input ? static_cast<int>(*input) : -1));
            EXPECT_THAT(Play(size, input), testing::IsEmpty());
        }
    }
}

TEST_F(PlayingHudTest, AHealthBarShowsWhileThereIsDamage) {
    LoadScene(R"({ "Name": "Crate", "Components": [{ "Type": "Damageable", "DefaultVulnerability": 1 }],
                   "Children": [{ "Template": "Interface/Hud/WorldHealthBar" }] })");
    Damage::Damageable& crate = At<Damage::Damageable>("Crate");
    const auto& bar = At<Overlays::UiHealthBar>("Crate/WorldHealthBar");
    RunFrames();
    EXPECT_FALSE(bar.Host().IsActive());

    crate.Damage(75);
    // The colour is right as soon as the damage lands, while the fill is given a second to come
    // down to 25 of 100.
    EXPECT_EQ(bar.GetCurrentBarColor(1), bar.DamagedColor);
    RunSeconds(1);
    EXPECT_NEAR(bar.Bar->FillAmount, 0.25f, 0.01f);
    EXPECT_EQ(bar.Group->Alpha, 1);

    crate.Heal(100);
    // Long enough for the bar to begin going away but not to finish. The new damage must then keep
    // it, so it is still active a second later.
    RunSeconds(0.4f);
    crate.Damage(1);
    RunSeconds(1);
    EXPECT_TRUE(bar.Host().IsActive());
    crate.Heal(100);
    // Left undisturbed at full health, the bar is gone within 0.6 seconds.
    RunSeconds(0.6f);
    EXPECT_FALSE(bar.Host().IsActive());
}

}
}
