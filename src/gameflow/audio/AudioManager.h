#pragma once

#include "framework/singleton/ScriptableSingleton.h"
#include "framework/singleton/Singleton.h"
#include "framework/smoothing/Smoothed.h"

namespace Corvantis {
class AudioMixer;
class AudioMixerSnapshot;
}

namespace Corvantis::Audio {

enum class AudioState { Loading, Briefing, Normal };

class AudioSettings : public Singleton::ScriptableSingleton<AudioSettings> {
public:
    Ref<AudioMixer> Mixer;
    Ref<AudioMixerSnapshot> NormalSnapshot;
    Ref<AudioMixerSnapshot> LoadingSnapshot;
    Ref<AudioMixerSnapshot> BriefingSnapshot;
    Ref<AudioMixerSnapshot> PausedSnapshot;
    Ref<AudioMixerSnapshot> UnpausedSnapshot;

    static void Describe(TypeBuilder<AudioSettings>& type);
};

/// Owns the mixer's state: its snapshot, and six volumes that glide towards their targets in real time.
class AudioManager : public Singleton::PersistentSingleton<AudioManager> {
public:
    /// A linear volume, 0..1, behind one of the mixer's parameters.
    struct Variable {
        std::string_view Id;
        Math::Smoothing::SmoothedFloat Value;

        void SetTarget(float value) { Value.SetTarget(value); }
        void Set(float value) { Value.Set(value); }
    };

    // The first three follow the settings, and the others the mood of the music.
    Variable MasterVolume{"MasterVolume", {0, 0.25f}};
    Variable SoundVolume{"SoundVolume", {0, 0.25f}};
    Variable MusicVolume{"MusicVolume", {0, 0.25f}};
    Variable UnpollutedVolume{"UnpollutedVolume", {0, 1}};
    Variable PollutedVolume{"PollutedVolume", {0, 1}};
    Variable HappyVolume{"HappyVolume", {0, 1}};

    static void Describe(TypeBuilder<AudioManager>& type);

    static Ref<AudioSettings> Settings() { return AudioSettings::Instance(); }

    AudioState State() const { return _state; }
    /// These two begin in the next frame.
    void SetState(AudioState state, float duration);
    void TransitionTo(Ref<AudioMixerSnapshot> snapshot, float duration);

    /// Sets the target of the variable with that id, if there is one.
    void SetVariable(std::string_view id, float value);

    /// Of the listener, over and above the mixer.
    static void SetVolume(float value);
    static float GetVolume();

private:
    void Awake() override;
    void Update() override;
    void FollowSettings();
    std::array<Variable*, 6> Variables();

    AudioState _state = AudioState::Normal;
};

}
