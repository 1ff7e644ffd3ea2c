/*
 * Keeps the HUD shown during play in step with the round and the managers around it. Start
 * subscribes to the managers that exist and brings panels and widgets up to date, while the game
 * over listener comes and goes with the view. After that, events refill the creature panels and
 * hide or show the widgets, and Update polls the rating. The panels come from a pool and stay in
 * one list, where those not needed are switched off.
 */
#include "ui/hud/PlayingHudModel.h"

#include "characters/quorvel/QuorvelManager.h"
#include "framework/pools/ObjectPool.h"
#include "gameflow/gameplay/GameplayManager.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/hud/QuorvelHudModel.h"
#include "ui/objectives/UiObjectiveIcon.h"
#include "ui/objectives/UiObjectiveLocator.h"
#include "ui/voice/VoiceLineManager.h"
#include "ui/widgets/UiLives.h"
#include "ui/widgets/UiPlayerToasts.h"
#include "ui/widgets/UiRatingStars.h"
#include "ui/widgets/UiScore.h"

namespace Corvantis::Ui {

using Creatures::QuorvelManager;
using Dialogs::DialogManager;
using Gameplay::GameplayManager;

namespace {

// Lets the callers pass widgets that a HUD leaves unset.
void ShowWidget(Ref<Component> widget, bool shown) {
    if (widget) widget->Host().SetActive(shown);
}

}

void PlayingHudModel::Describe(TypeBuilder<PlayingHudModel>& type) {
    type.Field("Controls", &PlayingHudModel::Controls)
        .Field("Lives", &PlayingHudModel::Lives)
        .Field("Score", &PlayingHudModel::Score)
        .Field("Rating", &PlayingHudModel::Rating)
        .Field("Toasts", &PlayingHudModel::Toasts)
        .Field("ObjectiveIcons", &PlayingHudModel::ObjectiveIcons)
        .Field("ObjectiveLocators", &PlayingHudModel::ObjectiveLocators)
        .Field("GameOverEffectPrefab", &PlayingHudModel::GameOverEffectPrefab)
        .Field("ShowQuorvelHuds", &PlayingHudModel::ShowQuorvelHuds)
        .Field("QuorvelHudPrefab", &PlayingHudModel::QuorvelHudPrefab)
        .Field("QuorvelHudGroup", &PlayingHudModel::QuorvelHudGroup)
        .Field("QuorvelHudCountMin", &PlayingHudModel::QuorvelHudCountMin)
        .Field("QuorvelHudCountMax", &PlayingHudModel::QuorvelHudCountMax)
        .Field("RatingUpdateInterval", &PlayingHudModel::RatingUpdateInterval)
        .Operation("Pause", &PlayingHudModel::Pause);
}

void PlayingHudModel::Start() {
    if (const auto creatures = QuorvelManager::Instance()) {
        creatures->OnQuorvelPopulated.Add(this, &PlayingHudModel::UpdateQuorvelHuds);
        // A respawned creature is a new one, and needs its panel filled again.
        creatures->OnQuorvelSelected.Add(this, &PlayingHudModel::UpdateQuorvelHuds);
    }
    if (const auto dialogs = DialogManager::Instance()) dialogs->OnChanged.Add(this, &PlayingHudModel::OnDialogChanged);
    if (const auto voices = VoiceLineManager::Instance()) {
        voices->OnChanged.Add(this, &PlayingHudModel::OnVoiceLineChanged);
        // The widgets come back as the bubble begins to shrink, not once it has gone.
        voices->CurrentClosing.Add(this, &PlayingHudModel::OnVoiceLineChanged);
        // A line may already be speaking by now, and its event has been missed, so the state is
        // read once here.
        OnVoiceLineChanged();
    }
    UpdateQuorvelHuds();
}

void PlayingHudModel::OnEnable() {
    GameplayManager::CurrentRound()->OnGameOver.Add(this, &PlayingHudModel::OnGameOver);
    // An event that came while the view was disabled has hidden the panels, because
    // UpdateQuorvelHuds tests IsEnabled. This brings them back.
    UpdateQuorvelHuds();
    UpdateMissionUi(GameplayManager::CurrentRound()->Mission);
}

void PlayingHudModel::OnDisable() {
    // The manager may be gone before this view when the scene is torn down, so it is asked for
    // first.
    if (GameplayManager::HasInstance()) GameplayManager::CurrentRound()->OnGameOver.Remove(this);
}

void PlayingHudModel::Update() {
    if (Time::Now() < _nextRatingUpdateTime) return;
    // With an interval of 0.5, an update at 10.2 puts the next on the first frame at or after
    // 10.7. This is game time, so the rating stands still whenever that does.
    _nextRatingUpdateTime = Time::Now() + RatingUpdateInterval;
    Rating->SetDifficulty(GameplayManager::CurrentRound()->Difficulty());
    Rating->SetRating(GameplayManager::CurrentRound()->PlayingRating());
}

void PlayingHudModel::Pause() {
    // Pauses at once, without waiting for the paused view, which calls Pause again when it is
    // enabled. The round has to bear both calls.
    GameplayManager::CurrentRound()->Pause();
    Menus()->SetSelectedByName("Paused");
}

void PlayingHudModel::UpdateMissionUi(Ref<Missions::Mission> mission) {
    if (ObjectiveIcons) ObjectiveIcons->SetMission(mission);
    if (ObjectiveLocators) ObjectiveLocators->SetMission(mission);
}

void PlayingHudModel::UpdateQuorvelHuds() {
    if (!QuorvelHudGroup) return;
    const Ref<QuorvelManager> manager = QuorvelManager::Instance();
    const bool isWanted = manager && IsEnabled() && ShowQuorvelHuds && QuorvelHudGroup->Host().ActiveSelf();
    const int creatureCount = isWanted ? static_cast<int>(manager->Quorvel.size()) : 0;
    // With a minimum of 2 and a maximum of 4, one creature gets two panels, the second of them
    // empty, and six creatures get four panels, leaving the last two without. Unwanted panels
    // bypass the clamp, or the minimum would keep some on screen.
    const int panelCount = isWanted ? Clamp(creatureCount, QuorvelHudCountMin, QuorvelHudCountMax) : 0;

    while (std::ssize(_quorvelHuds) < panelCount) {
        // Adds only what is lacking: with three panels in the list and four wanted, one is
        // fetched. The list does not shrink, so later calls use the same panels again.
        const Ref<QuorvelHudModel> panel =
            Pools::ObjectPool::GetUiComponentAt(QuorvelHudPrefab, QuorvelHudGroup->Host());
        // If the pool gives nothing the list cannot grow, and the loop would not end.
        if (!panel) break;
        _quorvelHuds.push_back(panel);
    }
    for (int index = 0; index < std::ssize(_quorvelHuds); ++index) {
        // Panels past panelCount are hidden, and those past creatureCount are shown empty. When
        // there is no manager both counts are 0, so it is not dereferenced below.
        const bool hasCreature = index < panelCount && index < creatureCount;
        // Set before the panel is switched on, so that it does not appear with its former
        // creature. A hidden panel is given null and so lets go of its creature.
        _quorvelHuds[index]->SetQuorvel(hasCreature ? manager->Quorvel[index] : nullptr);
        _quorvelHuds[index]->Host().SetActive(index < panelCount);
    }
}

void PlayingHudModel::OnDialogChanged() {
    // Reads the present state instead of counting openings and closings, so repeated events do no
    // harm.
    ShowWidget(Controls, !DialogManager::Instance()->Showing());
}

void PlayingHudModel::OnVoiceLineChanged() {
    // Both voice events lead here, so the widgets return on closing only because Speaking is false
    // by then.
    const bool isQuiet = !VoiceLineManager::Instance()->Speaking();
    ShowWidget(ObjectiveIcons, isQuiet);
    // Lives takes the change through its own method, while the other widgets have their whole
    // object switched on or off.
    if (Lives) Lives->SetVisible(isQuiet);
    ShowWidget(Score, isQuiet);
    ShowWidget(Rating, isQuiet);
    ShowWidget(Toasts, isQuiet);
}

void PlayingHudModel::OnGameOver() {
    // Not reparented, so the effect can play on when the game over view replaces this one.
    Pools::ObjectPool::GetAt(GameOverEffectPrefab, Host(), /*reparent*/ false);
}

}
