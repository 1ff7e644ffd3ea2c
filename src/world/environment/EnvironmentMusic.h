#pragma once

#include "framework/singleton/Singleton.h"
#include "framework/smoothing/Smoothed.h"

namespace Corvantis::Audio {
class AudioManager;
}

namespace Corvantis::Scenes {
class SceneManager;
}

namespace Corvantis::Environment {

class EnvironmentManager;

/// The mood of the music, from -1, polluted, through 0 to 1, happy, which drifts back to 0 on the real clock. It sets
/// the targets of the mixer's three layers. On a region map the layers hint instead at whether the level in view is
/// still locked.
class EnvironmentMusic : public Singleton::Singleton<EnvironmentMusic> {
public:
    float MoodDecayTime = 5;  ///< Roughly the real seconds that a mood takes to fade.

    static void Describe(TypeBuilder<EnvironmentMusic>& type);

    static Ref<Scenes::SceneManager> Scenes();
    static Ref<Audio::AudioManager> Audio();
    static Ref<EnvironmentManager> Environment();

    float Mood() const { return _mood.Current; }
    /// Both keep the mood within -1..1.
    void AddToMood(float value) { SetMood(Mood() + value); }
    void SetMood(float value) { _mood.SetCurrent(Clamp(value, -1, 1)); }
    void SetMoodDecay(float duration) { _mood.SmoothTime = duration; }
    /// Linear volumes, 0..1.
    static void SetVolumeTargets(float unpolluted, float polluted, float happy);

    void UpdateToMatchMood();
    void UpdateInMap();
    void UpdateInGame() { UpdateToMatchMood(); }
    void UpdateInMenus() { UpdateToMatchMood(); }

private:
    void Awake() override { SetInstance(this); }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Math::Smoothing::SmoothedFloat _mood{0, 5};  ///< Its target stays 0.
};

}
