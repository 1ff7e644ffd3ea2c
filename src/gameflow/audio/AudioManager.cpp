/*
 * Drives the mixer along two separate paths. Volumes start from the settings: Awake and the
 * settings' change events call FollowSettings, which only moves targets, and Update then advances
 * each value and writes it to the mixer in decibels. Snapshots are chosen by SetState from
 * AudioSettings and reach the mixer through a routine that TransitionTo starts.
 */
#include "gameflow/audio/AudioManager.h"

#include "gameflow/settings/SettingsManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"

namespace Corvantis::Audio {

using Settings::SettingsManager;

namespace {

// Full volume, 1, gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB. Zero and less are handled
// apart because they have no finite logarithm.
float ToDecibels(float linear) {
    return linear > 0 ? Clamp(20 * std::log10(linear), AudioMixer::SilentLevel, 0) : AudioMixer::SilentLevel;
}

// The snapshot is taken by value because the routine outlives the call that started it. An unset
// one is passed over after the wait.
Routine TransitionNextFrame(Ref<AudioMixerSnapshot> snapshot, float duration) {
    co_await NextFrame();
    if (snapshot) snapshot->TransitionTo(duration);
}

}

void AudioSettings::Describe(TypeBuilder<AudioSettings>& type) {
    type.Field("Mixer", &AudioSettings::Mixer)
        .Field("NormalSnapshot", &AudioSettings::NormalSnapshot)
        .Field("LoadingSnapshot", &AudioSettings::LoadingSnapshot)
        .Field("BriefingSnapshot", &AudioSettings::BriefingSnapshot)
        .Field("PausedSnapshot", &AudioSettings::PausedSnapshot)
        .Field("UnpausedSnapshot", &AudioSettings::UnpausedSnapshot);
}

void AudioManager::Describe(TypeBuilder<AudioManager>& type) {
    type.Property("State", &AudioManager::State);
}

void AudioManager::Awake() {
    CreatedOnDemand::Awake();
    if (Settings()->Mixer) Settings()->Mixer->SetUpdateMode(AudioMixer::UpdateMode::RealTime);

    FollowSettings();
    // The targets must be set first: each value then jumps to its own, so the stored volumes do
    // not fade in from 0.
    for (Variable* variable : Variables()) variable->Set(variable->Value.Target);

    Corvantis::Settings::SettingsData& settings = SettingsManager::Instance()->Data();
    settings.SoundChanged.Add(this, &AudioManager::FollowSettings);
    settings.SoundVolumeChanged.Add(this, &AudioManager::FollowSettings);
    settings.MusicVolumeChanged.Add(this, &AudioManager::FollowSettings);
}

void AudioManager::Update() {
    const Ref<AudioMixer> mixer = Settings()->Mixer;
    for (Variable* variable : Variables()) {
        variable->Value.UpdateRealtime();
        if (mixer) mixer->SetFloat(variable->Id, ToDecibels(variable->Value.Current));
    }
}

void AudioManager::FollowSettings() {
    const Corvantis::Settings::SettingsData& settings = SettingsManager::Instance()->Data();
    // Switching sound off moves only the master target, which leaves the two chosen volumes as
    // they were.
    MasterVolume.SetTarget(settings.Sound() ? 1 : 0);
    SoundVolume.SetTarget(Clamp01(settings.SoundVolume()));
    MusicVolume.SetTarget(Clamp01(settings.MusicVolume()));
}

void AudioManager::SetState(AudioState state, float duration) {
    // Asking for the current state again starts no second transition. As the state begins as
    // Normal, neither does a first request for Normal.
    if (std::exchange(_state, state) == state) return;
    switch (state) {
        case AudioState::Loading: return TransitionTo(Settings()->LoadingSnapshot, duration);
        case AudioState::Briefing: return TransitionTo(Settings()->BriefingSnapshot, duration);
        case AudioState::Normal: return TransitionTo(Settings()->NormalSnapshot, duration);
    }
}

void AudioManager::TransitionTo(Ref<AudioMixerSnapshot> snapshot, float duration) {
    StartRoutine(TransitionNextFrame(snapshot, duration));
}

void AudioManager::SetVariable(std::string_view id, float value) {
    for (Variable* variable : Variables()) {
        if (variable->Id == id) variable->SetTarget(value);
    }
}

void AudioManager::SetVolume(float value) {
    AudioListener::SetVolume(value);
}

float AudioManager::GetVolume() {
    return AudioListener::Volume();
}

std::array<AudioManager::Variable*, 6> AudioManager::Variables() {
    return {&MasterVolume, &SoundVolume, &MusicVolume, &UnpollutedVolume, &PollutedVolume, &HappyVolume};
}

}
