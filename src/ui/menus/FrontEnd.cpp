/*
 * Runs the splash and the ways out of the home menu and the map. The splash waits, fades and loads
 * the first scene; the menus pass through BeginLeaving, put up the loading screen and then ask
 * SceneManager for the next scene. Quitting goes its own way, through a dialog and a guard of its
 * own.
 */
#include "ui/menus/FrontEnd.h"

#include "framework/debugging/DebugUtil.h"
#include "gameflow/audio/AudioManager.h"
#include "gameflow/scenes/SceneManager.h"
#include "gameflow/versioning/Version.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/input/UiInput.h"
#include "ui/menus/LoadingModel.h"
#include "ui/menus/UiStatus.h"

namespace Corvantis::Ui {

using Dialogs::Dialog;
using Scenes::SceneManager;

void IntroSequence::Describe(TypeBuilder<IntroSequence>& type) {
    type.Field("Fader", &IntroSequence::Fader).Field("InitialSceneId", &IntroSequence::InitialSceneId);
}

void IntroSequence::Start() {
    Log::Info("Client version: {0}", Versioning::Version::Full());
    Debugging::DebugUtil::Instance()->LogSystemInfo();
    StartRoutine(Run());
}

Routine IntroSequence::Run() {
    co_await RealSeconds(3);
    const float deadline = Time::RealNow() + 4;
    while (Time::RealNow() < deadline && !Service<InputDevices>().AnyButtonDown()) co_await NextFrame();
    Tweens::Fade(*Fader, 1, 0.5f);
    co_await RealSeconds(0.5f);
    SceneManager::Instance()->Load(InitialSceneId).Catch([id = InitialSceneId](const std::string& reason) {
        // The splash has nothing more to show.
        Service<Application>().Fail(Format("the first scene, '{0}', cannot be loaded: {1}", id, reason));
    });
}

void FrontEndModel::Start() {
    Time::SetScale(1);
    // The levels' music outlives their scenes, and must not sound under the menus' own.
    Audio::AudioManager& audio = *Audio::AudioManager::Instance();
    for (auto* layer : {&audio.UnpollutedVolume, &audio.PollutedVolume, &audio.HappyVolume}) layer->Set(0);
}

// While a scene loads, the test ends before _busy is touched, so a later call can still succeed.
// After the first success _busy stays true, and every further call returns false.
bool FrontEndModel::BeginLeaving() {
    // A request in the last frames of this scene's own load would be dropped, with the loading screen left up.
    return !SceneManager::Instance()->Loading() && !std::exchange(_busy, true);
}

void MainMenuModel::Describe(TypeBuilder<MainMenuModel>& type) {
    type.Field("Fader", &MainMenuModel::Fader)
        .Property("Busy", &MainMenuModel::Busy)
        .Property("Quitting", &MainMenuModel::_quitting)
        .Operation("Play", &MainMenuModel::Play)
        .Operation("Quit", &MainMenuModel::Quit);
}

Ref<UiStatus> MainMenuModel::Status() {
    return UiStatus::Instance();
}

void MainMenuModel::Play() {
    if (BeginLeaving()) StartRoutine(PlayRoutine());
}

Routine MainMenuModel::PlayRoutine() {
    Tweens::Fade(*Fader, 1, 0.5f);
    co_await RealSeconds(0.5f);
    LoadingModel::Instance()->Show();
    SceneManager::Instance()->LoadRegionMap();
}

// The selection is taken before the dialog opens and is put back whatever the answer.
void MainMenuModel::Quit() {
    const auto answered = [self = Ref(this), selection = UiInput::Selection()](Dialog::Result result) {
        UiInput::SetSelection(selection);
        if (result == Dialog::Result::Yes) self->StartRoutine(self->QuitRoutine());
    };
    Dialogs::DialogManager::Instance()->ShowYesNo("DialogQuit", answered);
}

Routine MainMenuModel::QuitRoutine() {
    // A second Yes ends here, so the fade and the exit are started once.
    if (std::exchange(_quitting, true)) co_return;
    Log::Info("MainMenuModel.Quit(): Exiting game..");
    Tweens::Fade(*Fader, 1, 0.25f).SetRealtime();
    // The wait is a little longer than the fade, 0.3 against 0.25 seconds, so that the fade can
    // finish before the exit.
    co_await RealSeconds(0.3f);
    Service<Application>().Quit();
}

void MapMenuModel::Describe(TypeBuilder<MapMenuModel>& type) {
    type.Property("Busy", &MapMenuModel::Busy).Operation("Home", &MapMenuModel::Home);
}

void MapMenuModel::Home() {
    if (!BeginLeaving()) return;
    LoadingModel::Instance()->Show();
    SceneManager::Instance()->LoadHome();
}

}
