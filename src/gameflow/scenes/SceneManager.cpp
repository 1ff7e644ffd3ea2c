/*
 * Runs one scene change at a time as a routine spread over many frames. LoadScene stores a promise
 * in _load, which marks the manager as busy, and starts LoadSceneRoutine. The routine fades, loads
 * and activates, then ends in either LoadComplete or LoadFailed. Both put the public loading
 * fields back through EndLoad before they settle the promise and empty _load, which lets the next
 * request start.
 */
#include "gameflow/scenes/SceneManager.h"

#include "gameflow/audio/AudioManager.h"
#include "gameflow/gameplay/GameplayManager.h"
#include "platform/scene/SceneLoader.h"
#include "ui/menus/LoadingModel.h"

namespace Corvantis::Scenes {

using Audio::AudioManager;
using Audio::AudioState;
using Ui::LoadingModel;

namespace {

constexpr float FadeDuration = 0.5f;

}

void SceneManager::Describe(TypeBuilder<SceneManager>& type) {
    type.Field("LoadingDelay", &SceneManager::LoadingDelay)
        .Property("Loading", &SceneManager::Loading)
        .Property("CurrentSceneId", &SceneManager::CurrentSceneId);
}

const std::string& SceneManager::CurrentSceneId() {
    return Service<SceneLoader>().ActiveSceneName();
}

const std::string& SceneManager::CurrentRegionSceneId() {
    // Static, because the function returns a reference and needs an empty string that outlives the
    // call.
    static const std::string none;
    const Ref<Game::Region> region = Game::GameManager::Instance()->Game().CurrentRegion();
    return region ? region->Data->SceneId : none;
}

bool SceneManager::IsInGame() {
    return Gameplay::GameplayManager::HasInstance();
}

Promise<std::string> SceneManager::LoadLevelById(std::string_view id) {
    // The lookup runs before LoadScene, so an unknown id throws without touching a load that is
    // pending.
    return LoadLevel(*Data::GameData::Instance()->GetLevelById(id));
}

Promise<std::string> SceneManager::LoadScene(std::string id) {
    // The new id is dropped, not queued: a request for "Home" during a load of "Intro" resolves
    // with "Intro".
    if (_load) return *_load;
    Log::Info("Scenes.Load(): id: {0}", id);
    // A copy is kept to return, and _load is filled before the routine starts, so Loading() is
    // true from its first step.
    const Promise<std::string> load = _load.emplace();
    _loadStart = Time::RealNow();
    LoadingSceneId = id;
    LoadingMessage = DefaultLoadingMessage;
    StartRoutine(LoadSceneRoutine(std::move(id)));
    return load;
}

Routine SceneManager::LoadSceneRoutine(std::string id) {
    // Going from the intro to the home scene shows no loading screen.
    if (!(IsIntro() && id == Home) && LoadingModel::Instance()) LoadingModel::Instance()->Show(true);
    co_await RealSeconds(FadeDuration);

    const Ref<AudioManager> audio = AudioManager::Instance();
    // Remembered before the change to Loading, so that a failed load can put it back.
    const AudioState audioBefore = audio->State();
    audio->SetState(AudioState::Loading, FadeDuration);
    co_await RealSeconds(FadeDuration);

    Log::Info("Scenes.LoadSceneRoutine(): loading scene with id = '{0}'", id);
    const std::shared_ptr<SceneLoad> load = Service<SceneLoader>().LoadInBackground(id);
    // Activation is held back until the scene is ready. The wait below also ends on an error,
    // since progress may then never get there.
    load->AllowActivation = false;
    while (load->Progress < SceneLoad::Ready && !load->Error) co_await NextFrame();
    if (!load->Error) Log::Info("Scenes.LoadSceneRoutine(): loaded scene with id = '{0}' OK.", id);
    load->AllowActivation = true;
    while (!load->IsDone()) co_await NextFrame();

    if (load->Error) {
        Log::Error("Scenes.LoadSceneRoutine(): failed to load scene with id = '{0}': {1}", id, *load->Error);
        // The current scene stays, so its view and its sound have to be restored before the
        // promise is rejected.
        if (LoadingModel::Instance()) LoadingModel::Instance()->Hide();
        audio->SetState(audioBefore, FadeDuration);
        LoadFailed(*load->Error);
        co_return;
    }

    co_await RealSeconds(LoadingDelay);
    // The new scene may have chosen a state of its own, as a briefing does.
    if (audio->State() == AudioState::Loading) audio->SetState(AudioState::Normal, GetAudioFadeInDurationForScene(id));
    LoadComplete(id);
}

void SceneManager::EndLoad() {
    // The delay holds for one load only, so a caller sets it anew for each load that needs it.
    LoadingDelay = 0;
    LoadingMessage = DefaultLoadingMessage;
    LoadingSceneId.clear();
    _loadEnd = Time::RealNow();
}

void SceneManager::LoadComplete(const std::string& id) {
    EndLoad();
    _load->Resolve(id);
    _load.reset();
}

void SceneManager::LoadFailed(const std::string& reason) {
    EndLoad();
    _load->Reject(reason);
    _load.reset();
}

void SceneManager::OnApplicationFocus(bool hasFocus) {
    Log::Info("Scenes.OnApplicationFocus(): hasFocus = {0}", hasFocus);
}

void SceneManager::OnApplicationPause(bool isPaused) {
    Log::Info("Scenes.OnApplicationPause(): pauseStatus = {0}", isPaused);
}

}
