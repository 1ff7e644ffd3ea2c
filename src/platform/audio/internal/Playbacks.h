#pragma once

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Speakers.h"

namespace Corvantis {

struct Playback {
    Ref<AudioSource> Source;
    Ref<const AudioClip> Clip;
    bool IsOneShot = false;
    float VolumeScale = 1;
    float Delay = 0;

    size_t Group = 0;
    bool IsNew = true;
    double Position = 0;  ///< Seconds into the clip.
    std::optional<Speakers::ChannelId> Channel;

    bool Loops() const { return !IsOneShot && Source->Loop; }
};

/// Everything that is playing. It is timed by the platform's clock alone, and the speakers only follow, so the game
/// behaves the same with and without them.
class Playbacks {
public:
    float ListenerVolume = 1;

    Playbacks();

    /// Replaces what its source plays, unless it is a one-shot.
    void Start(Playback playback);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

private:
    void Update();
    /// False once it has ended.
    bool Advance(Playback& playback);
    void Sound(Playback& playback, Ref<AudioListener> listener);
    void Silence(Playback& playback);

    Speakers& _speakers = Service<Speakers>();
    Ref<AudioMixer> _mixer = Assets::Find<AudioMixer>(AudioMixer::MainName);
    std::vector<Playback> _playing;
};

}
