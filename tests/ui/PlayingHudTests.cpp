#include "characters/quorvel/QuorvelManager.h"
#include "gameflow/CampaignTest.h"
#include "gameflow/gameplay/GameplayManager.h"
#include "interaction/damage/Damageable.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/hud/QuorvelHudModel.h"
#include "ui/objectives/UiObjective.h"
#include "ui/objectives/UiObjectiveIcon.h"
#include "ui/objectives/UiObjectiveLocator.h"
#include "ui/overlays/UiHealthBar.h"

namespace Corvantis::Ui {
namespace {

using Creatures::QuorvelManager;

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
        Mission->AddObjectiveData({.Id = "Unseen", .Display = Data::ObjectiveDisplay::None, .Value = 1});
        Mission->AddObjectiveLocation(Wells, At("Well"));
        RunFrames(2);
    }

    /// Where the first objective's locator shows, in pixels.
    std::optional<Vector2> Locator() {
        RunFrames();
        const Ref<UiObjectiveLocator> locator = FindComponent<UiObjectiveLocator>();
        return locator->Icon->IsEnabled() ? std::optional<Vector2>(locator->Host().Position()) : std::nullopt;
    }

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
    RunSeconds(0.4f);
    EXPECT_EQ(icon.Progress->FillAmount, 0);
    RunSeconds(0.7f);
    EXPECT_EQ(icon.Progress->FillAmount, 0.5f);

    Count();
    RunSeconds(3);
    EXPECT_EQ(icon.Progress->FillAmount, 0);
    EXPECT_TRUE(icon.Tick->Host().IsActive() && !icon.Counter->Host().IsActive());
    EXPECT_EQ(icon.Icon->Color, Color::Grey);
    EXPECT_NEAR(FindComponent<UiMissionProgress>()->Bar->FillAmount, 1, 0.01f);
}

TEST_F(PlayingHudTest, AnIconAddedWhileTheListIsHiddenAppearsWithIt) {
    At("Hud/Playing/Objectives").SetActive(false);
    Mission->AddObjectiveData({.Id = "Late", .Value = 1});
    RunFrames();
    At("Hud/Playing/Objectives").SetActive(true);
    EXPECT_EQ(FindComponents<UiObjectiveIcon>().size(), 2u);
}

TEST_F(PlayingHudTest, ALocatorSitsOnTheEdgeOnTheSideWhereItsLocationLies) {
    EXPECT_THAT(Locator().value(), IsNear(Vector2(1240, 360), 0.1f));
    At("Well").SetPosition({1, 0, 1});
    EXPECT_FALSE(Locator());

    At("Well").SetPosition({-10, 0, -60});
    const Vector2 behind = Locator().value();
    EXPECT_NEAR(behind.y, 40, 0.1f);
    EXPECT_LT(behind.x, 640);

    // As the pause view does.
    At("Hud/Playing").SetActive(false);
    At("Hud/Playing").SetActive(true);
    EXPECT_TRUE(Locator());

    Count();
    Count();
    EXPECT_FALSE(Locator());
}

TEST_F(PlayingHudTest, ArrowsTurnToTheNearestActiveLocation) {
    SceneObject& near = SceneObject::Create("Near");
    near.SetPosition({0, 0, -30});
    Mission->AddObjectiveLocation(Wells, near);
    Gameplay::GameplayManager::CurrentRound()->SetIntroComplete();
    const SpriteRenderer& guide = At<SpriteRenderer>("Round/Player/MissionArrow/Heading/Feet/Sprite");
    const SpriteRenderer& arrow = At<SpriteRenderer>("Round/Player/Arrows/ObjectiveArrow");
    RunSeconds(4.5f);
    EXPECT_FALSE(guide.IsEnabled());
    EXPECT_THAT(arrow.Host().Position(), IsNear(Vector3(0, 1, -3), 0.02f));
    EXPECT_EQ(arrow.Color.WithAlpha(1), Color::Blue);

    near.SetActive(false);
    At("Round/Player").SetPosition({0, 5, 0});
    RunSeconds(5);
    EXPECT_THAT(guide.Host().Position(), IsNear(Vector3(2.2f, 5.3f, 0), 0.02f));
    EXPECT_NEAR(guide.Color.a, 0.9f, 0.01f);
}

TEST_F(PlayingHudTest, AnObjectivesLineNamesItAndCleansItselfUp) {
    Mission->AddScoringObjective(50);
    const Ref<Missions::Objective> score = Mission->Objectives().back();
    const Ref<UiObjective> line = Instantiate(score->ObjectiveUiPrefab->Host(), At("Hud")).GetComponent<UiObjective>();
    line->SetObjective(score);
    EXPECT_EQ(line->Text->Text(), "SCORE 50 POINTS");
    RunSeconds(3.1f);
    EXPECT_FALSE(line);
}

using CreaturePanelTest = SceneTest;

TEST_F(CreaturePanelTest, ARespawnedCreatureGetsItsPanelBack) {
    AddFile("Scenes/Panels.json", R"({ "Template": ["Tests/Arena", "Levels/Hud"] })");
    Service<SceneLoader>().LoadNow("Panels");
    const auto isInPlay = [] { return QuorvelManager::Current() && QuorvelManager::Current()->HasPlayer(); };
    ASSERT_TRUE(RunUntil(isInPlay));
    RunSeconds(1);
    EXPECT_FALSE(At("Hud/Playing/Controls/Touch").IsActive());
    EXPECT_TRUE(At("Hud/Playing/Controls/Energy").IsActive());

    const std::vector<Ref<QuorvelHudModel>> panels = At("Hud").GetComponentsInChildren<QuorvelHudModel>();
    ASSERT_EQ(panels.size(), 4u);
    const Ref<Creatures::Quorvel> first = panels[0]->Quorvel();
    first->Damageable->Kill();
    RunSeconds(0.6f);
    EXPECT_FALSE(panels[0]->Quorvel());
    EXPECT_EQ(panels[0]->ContentGroup->Alpha, 0);

    ASSERT_TRUE(RunUntil([&] { return isInPlay() && QuorvelManager::Current() != first; }));
    RunSeconds(1);
    EXPECT_EQ(panels[0]->Quorvel(), QuorvelManager::Current());
    EXPECT_EQ(panels[0]->ContentGroup->Alpha, 1);
    EXPECT_TRUE(panels[0]->HealthBar->Bar->Host().IsActive());
}

TEST_F(PlayingHudTest, AHealthBarShowsWhileThereIsDamage) {
    LoadScene(R"({ "Name": "Crate", "Components": [{ "Type": "Damageable", "DefaultVulnerability": 1 }],
                   "Children": [{ "Template": "Interface/Hud/WorldHealthBar" }] })");
    Damage::Damageable& crate = At<Damage::Damageable>("Crate");
    const auto& bar = At<Overlays::UiHealthBar>("Crate/WorldHealthBar");
    RunFrames();
    EXPECT_FALSE(bar.Host().IsActive());

    crate.Damage(75);
    EXPECT_EQ(bar.GetCurrentBarColor(1), bar.DamagedColor);
    RunSeconds(1);
    EXPECT_NEAR(bar.Bar->FillAmount, 0.25f, 0.01f);
    EXPECT_EQ(bar.Group->Alpha, 1);

    crate.Heal(100);
    RunSeconds(0.4f);
    crate.Damage(1);
    RunSeconds(1);
    EXPECT_TRUE(bar.Host().IsActive());
    crate.Heal(100);
    RunSeconds(0.6f);
    EXPECT_FALSE(bar.Host().IsActive());
}

}
}
