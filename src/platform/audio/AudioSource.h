#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Corvantis {

/// Plays clips from its object's place, in real time. Sounds that start in the same frame start on the same sample.
/// Disabling it stops them all.
class AudioSource : public Component {
public:
    Ref<AudioClip> Clip;
    std::string Group = "Effects";  ///< Of the main mixer.
    bool PlayOnEnable = true;
    bool Loop = false;       ///< One-shots never loop.
    float Volume = 1;        ///< Linear, 0..1.
    float Pitch = 1;         ///< A factor on the speed.
    float SpatialBlend = 0;  ///< 0: heard alike everywhere. 1: panned, and fading with distance.
    float MinDistance = 8;   ///< At full volume within this of the listener.
    float MaxDistance = 35;  ///< Silent beyond this.

    static void Describe(TypeBuilder<AudioSource>& type);

    /// Starts Clip from its beginning. All of these do nothing without a clip, or while the source is disabled.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    /// Plays another clip in the place of Clip, from that many seconds in.
    void PlayFrom(const AudioClip& clip, float position);
    /// Plays over whatever else the source plays.
    void PlayOneShot(Ref<AudioClip> clip, float volumeScale = 1);
    /// Also ends the one-shots.
    void Stop();

    /// Counts one-shots, and a clip that waits out its delay.
    bool IsPlaying() const;

    /// The tween's target is this source.
    Tween FadeTo(float volume, float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Where sounds are heard from. The first active one counts; without any, all sounds play as if they were close by.
class AudioListener : public Component {
public:
    /// A linear factor on everything that is heard, with or without a listener.
    static float Volume();
    static void SetVolume(float volume);
};

}
