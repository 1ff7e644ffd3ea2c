/*
 * Translates a single mood number into targets for three music layers. Each frame the mood first
 * decays, and then the targets are set from it or, on a region map outside a game, from the
 * location closest to the view. Callers therefore change the mood, since targets that they set
 * directly are usually replaced at the next update.
 */
#include "world/environment/EnvironmentMusic.h"

#include "gameflow/audio/AudioManager.h"
#include "gameflow/scenes/SceneManager.h"
#include "ui/regionmap/MapCameraController.h"
#include "ui/regionmap/MapLocation.h"
#include "world/environment/EnvironmentManager.h"

namespace Corvantis::Environment {

using Audio::AudioManager;

void EnvironmentMusic::Describe(TypeBuilder<EnvironmentMusic>& type) {
    type.Field("MoodDecayTime", &EnvironmentMusic::MoodDecayTime)
        .Property("Mood", &EnvironmentMusic::Mood)
        .Operation("AddToMood", &EnvironmentMusic::AddToMood)
        .Operation("SetMood", &EnvironmentMusic::SetMood)
        .Operation("SetMoodDecay", &EnvironmentMusic::SetMoodDecay)
        .Operation("UpdateToMatchMood", &EnvironmentMusic::UpdateToMatchMood)
        .Operation("UpdateInMap", &EnvironmentMusic::UpdateInMap)
        .Operation("UpdateInGame", &EnvironmentMusic::UpdateInGame)
        .Operation("UpdateInMenus", &EnvironmentMusic::UpdateInMenus);
}

Ref<Scenes::SceneManager> EnvironmentMusic::Scenes() {
    return Scenes::SceneManager::Instance();
}

Ref<AudioManager> EnvironmentMusic::Audio() {
    return AudioManager::Instance();
}

Ref<EnvironmentManager> EnvironmentMusic::Environment() {
    return EnvironmentManager::Instance();
}

void EnvironmentMusic::SetVolumeTargets(float unpolluted, float polluted, float happy) {
    // Needs a living audio manager, as the reference is taken without a check.
    AudioManager& audio = *Audio();
    audio.UnpollutedVolume.SetTarget(unpolluted);
    audio.PollutedVolume.SetTarget(polluted);
    audio.HappyVolume.SetTarget(happy);
}

void EnvironmentMusic::Start() {
    // The smoother is built with its own time, so the configured one has to be copied in. A later
    // change to the field needs this call again.
    SetMoodDecay(MoodDecayTime);
    SetVolumeTargets(0, 0, 0);
}

void EnvironmentMusic::Update() {
    _mood.UpdateRealtime();
    // Being in a game wins over an open region map, and menus follow the mood as well.
    if (Scenes::SceneManager::IsInGame() || !Scenes::SceneManager::IsInRegionMap()) {
        UpdateToMatchMood();
    } else {
        UpdateInMap();
    }
}

void EnvironmentMusic::UpdateToMatchMood() {
    const float mood = Mood();
    // A mood of 0.75 gives 0.75, 0 and 0.5, and one of -0.4 gives 0, 0.4 and 0. The happy layer
    // joins in above 0.5, on top of the unpolluted one, and at 0 all three are silent.
    SetVolumeTargets(Clamp01(mood), Clamp01(-mood), Clamp01((mood - 0.5f) * 2));
}

void EnvironmentMusic::UpdateInMap() {
    const Ref<Maps::MapCameraController> map = Maps::MapCameraController::Instance();
    Ref<Maps::MapLocation> closest;
    float distance = 0;
    // With no location to go by, the targets stay as they were last set.
    if (!map || !map->TryGetClosestLocation(closest, distance)) return;
    const Ref<Game::Level> level = closest->Level();
    // A locked level lets the polluted layer through faintly; any other location leaves the map
    // silent.
    SetVolumeTargets(0, level && level->Locked() ? 0.1f : 0, 0);
}

void EnvironmentMusic::OnDestroy() {
    // The targets outlive this object, so the layers would play on without it. During shutdown the
    // audio manager may already be gone.
    if (!AudioManager::Quitting()) SetVolumeTargets(0, 0, 0);
}

}
