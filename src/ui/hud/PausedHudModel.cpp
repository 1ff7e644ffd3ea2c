/*
 * Pauses the round when the view opens, and offers three ways out: resume, go to the map, or
 * restart. Taking one sets _busy, which turns the controls away until OnEnable clears it. The
 * routines for resuming and leaving run on the gameplay manager, so they go on after this view has
 * been disabled.
 */
#include "ui/hud/PausedHudModel.h"

#include "characters/control/PlayerController.h"
#include "gameflow/gameplay/GameplayManager.h"
#include "gameflow/localization/Localizations.h"
#include "gameflow/scenes/SceneManager.h"
#include "platform/ui/Label.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/menus/LoadingModel.h"

namespace Corvantis::Ui {

using Dialogs::DialogManager;
using Gameplay::GameplayManager;

void PausedHudModel::Describe(TypeBuilder<PausedHudModel>& type) {
    type.Base<RowMenuModel>()
        .Field("TitleText", &PausedHudModel::TitleText)
        .Operation("Resume", &PausedHudModel::Resume)
        .Operation("Exit", &PausedHudModel::Exit)
        .Operation("Restart", &PausedHudModel::Restart)
        .Operation("ExitWithConfirm", &PausedHudModel::ExitWithConfirm)
        .Operation("RestartWithConfirm", &PausedHudModel::RestartWithConfirm)
        .Operation("DifficultyLocked", &PausedHudModel::DifficultyLocked);
}

void PausedHudModel::Awake() {
    RowMenuModel::Awake();
    // A view that is shown again while it is still fading out was never disabled.
    MenuView->OnShow.Add(this, [this] {
        // If _busy is still set, OnEnable has not run since a way out was taken, so the pause is
        // set up again by hand. Otherwise it has been done already.
        if (_busy) OnEnable();
    });
}

void PausedHudModel::OnEnable() {
    _busy = false;
    Control::PlayerController::PauseMenuOpened();
    GameplayManager::CurrentRound()->Pause();
    Localization::Localizations::SetTextUpper(TitleText, "GamePausedTitle");
    AnimateIn();
}

// Tells only the player controller; the round itself is resumed by ResumeRoutine.
void PausedHudModel::OnDisable() {
    Control::PlayerController::PauseMenuClosed();
}

void PausedHudModel::Resume() {
    if (!std::exchange(_busy, true)) GameplayManager::Instance()->StartRoutine(ResumeRoutine());
}

Routine PausedHudModel::ResumeRoutine() {
    const Ref<Gameplay::GameplayRound> round = GameplayManager::CurrentRound();
    // The HUD's views are named after the round's states, so a round that is playing selects
    // "Playing".
    if (round->CanPause()) Menus()->SelectByName(EnumToString(round->State()));
    co_await RealSeconds(0.1f);
    // If the menu was opened again within that 0.1 s, resuming would set the round going
    // underneath it.
    if (!MenuView->Visible()) round->Resume();
}

void PausedHudModel::Exit() {
    if (!std::exchange(_busy, true)) GameplayManager::Instance()->StartRoutine(ExitRoutine());
}

// The round is not resumed on the way out. The half second for the loading view is real time, so
// it passes during the pause too.
Routine PausedHudModel::ExitRoutine() {
    LoadingModel::Instance()->Show();
    co_await RealSeconds(0.5f);
    Scenes::SceneManager::Instance()->LoadRegionMap();
}

void PausedHudModel::Restart() {
    if (!std::exchange(_busy, true)) Scenes::SceneManager::Instance()->Reload();
}

void PausedHudModel::Confirm(const std::string& key, void (PausedHudModel::*action)()) {
    if (_busy) return;
    // The answer comes after this method has returned, so the callback holds a reference of its
    // own to the model.
    DialogManager::Instance()->ShowYesNo(key, [self = Ref(this), action](Dialogs::Dialog::Result result) {
        if (result != Dialogs::Dialog::Result::Yes) return;
        // Exit and Restart do nothing while the flag is set, so a way out taken while the dialog
        // was open would otherwise swallow the confirmed choice.
        self->_busy = false;
        (*self.*action)();
    });
}

void PausedHudModel::DifficultyLocked() {
    if (!_busy) DialogManager::Instance()->ShowOk("DialogDifficultyLocked");
}

}
