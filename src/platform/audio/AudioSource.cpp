/*
 * Turns calls on a source into requests to the Playbacks service, while the source itself holds
 * just its settings. A start is passed on only while the source is active and enabled, and
 * disabling goes through Stop. The listener's volume lives in the same service, as one value for
 * all listeners.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/internal/Playbacks.h"

namespace Corvantis {

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    // PlayOneShot needs a lambda because a pointer to it would lose the default volume scale.
    type.Field("Clip", &AudioSource::Clip)
        .Field("Group", &AudioSource::Group)
        .Field("PlayOnEnable", &AudioSource::PlayOnEnable)
        .Field("Loop", &AudioSource::Loop)
        .Field("Volume", &AudioSource::Volume)
        .Field("Pitch", &AudioSource::Pitch)
        .Field("SpatialBlend", &AudioSource::SpatialBlend)
        .Field("MinDistance", &AudioSource::MinDistance)
        .Field("MaxDistance", &AudioSource::MaxDistance)
        .Property("IsPlaying", &AudioSource::IsPlaying)
        .Operation("Play", &AudioSource::Play)
        .Operation("PlayOneShot", [](AudioSource& source, Ref<AudioClip> clip) { source.PlayOneShot(clip); })
        .Operation("Stop", &AudioSource::Stop);
}

void AudioSource::PlayDelayed(float seconds) {
    // A call on a disabled source is dropped, not kept for when it is enabled.
    if (Clip && IsActiveAndEnabled()) Service<Playbacks>().Start({.Source = this, .Clip = Clip, .Delay = seconds});
}

void AudioSource::PlayFrom(const AudioClip& clip, float position) {
    // The clip is a reference, so there is no null to check for.
    if (IsActiveAndEnabled()) Service<Playbacks>().Start({.Source = this, .Clip = clip, .Position = position});
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled()) return;
    Service<Playbacks>().Start({.Source = this, .Clip = clip, .IsOneShot = true, .VolumeScale = volumeScale});
}

void AudioSource::Stop() {
    Service<Playbacks>().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return Service<Playbacks>().IsPlaying(*this);
}

Tween AudioSource::FadeTo(float volume, float seconds) {
    // Both accessors work on this source through a plain pointer, and it is also passed as the
    // tween's target.
    return Tweens::To(
        *this, [this] { return Volume; }, [this](float value) { Volume = value; }, volume, seconds);
}

void AudioSource::OnEnable() {
    if (PlayOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

float AudioListener::Volume() {
    return Service<Playbacks>().ListenerVolume;
}

void AudioListener::SetVolume(float volume) {
    Service<Playbacks>().ListenerVolume = volume;
}

}
