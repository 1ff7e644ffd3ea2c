#include "platform/audio/internal/Playbacks.h"

#include "platform/scene/Engine.h"

namespace Corvantis {

namespace {

/// Also keeps a pitch that is not a number from the clock and the speakers.
float SpeedOf(const AudioSource& source) {
    return std::min(std::max(0.01f, source.Pitch), 8.0f);
}

}

Playbacks::Playbacks() {
    _playing.reserve(256);
    Engine::Attach(Stage::Sound, [this] { Update(); });
}

void Playbacks::Start(Playback playback) {
    if (_mixer) playback.Group = _mixer->FindGroup(playback.Source->Group);
    const auto replaced = std::ranges::find_if(_playing, [&](const Playback& other) {
        return !playback.IsOneShot && !other.IsOneShot && other.Source == playback.Source;
    });
    if (replaced == _playing.end()) return _playing.push_back(playback);
    Silence(*replaced);
    *replaced = playback;
}

void Playbacks::Stop(const AudioSource& source) {
    std::erase_if(_playing, [&](Playback& playback) {
        if (playback.Source.Identity() != source.Identity()) return false;
        Silence(playback);
        return true;
    });
}

bool Playbacks::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(
        _playing, [&](const Playback& playback) { return playback.Source.Identity() == source.Identity(); });
}

void Playbacks::Update() {
    std::erase_if(_playing, [&](Playback& playback) { return !Advance(playback); });
    if (!_speakers.IsOpen()) return;

    // After a stall all streams start again together from the clock, so the layers of the music stay in step.
    const bool stalled = _speakers.HasStarvedStream();
    const Ref<AudioListener> listener = FindComponent<AudioListener>();
    for (Playback& playback : _playing) {
        if (stalled && playback.Clip->IsStreamed()) Silence(playback);
        if (playback.Delay <= 0) Sound(playback, listener);
    }
    _speakers.Commit();
}

bool Playbacks::Advance(Playback& playback) {
    if (!playback.Source || !playback.Clip) {
        Silence(playback);
        return false;
    }
    if (std::exchange(playback.IsNew, false)) return true;
    if (playback.Delay > 0) {
        playback.Delay -= Time::RealDelta();
        return true;
    }

    playback.Position += Time::RealDelta() * SpeedOf(*playback.Source);
    if (playback.Loops()) playback.Position = std::fmod(playback.Position, playback.Clip->Length());
    if (playback.Position < playback.Clip->Length()) return true;
    if (playback.Channel) _speakers.LetFinish(*playback.Channel);
    return false;
}

void Playbacks::Sound(Playback& playback, Ref<AudioListener> listener) {
    const AudioSource& source = *playback.Source;
    Speakers::Settings settings{.Pitch = SpeedOf(source), .Loop = playback.Loops()};
    settings.Gain =
        Clamp01(source.Volume * playback.VolumeScale) * ListenerVolume * (_mixer ? _mixer->Gain(playback.Group) : 1);
    if (listener && source.SpatialBlend > 0) {
        const Vector3 offset = source.Host().Position() - listener->Host().Position();
        const float nearness = 1 - InverseLerp(source.MinDistance, source.MaxDistance, Length(offset));
        settings.Gain *= Lerp(1, nearness * nearness, source.SpatialBlend);
        // What is close stays near the middle, so that a sound does not jump across as the listener passes it.
        const float side = Dot(offset, listener->Host().Right()) / (Length(offset) + source.MinDistance + 0.01f);
        settings.Pan = side * Clamp01(source.SpatialBlend);
    }
    if (!(settings.Gain > 0)) settings = {.Gain = 0, .Pitch = settings.Pitch, .Loop = settings.Loop};

    // What cannot be heard gives up its channel, except a stream, which could not come back on the same sample.
    if (settings.Gain == 0 && !playback.Clip->IsStreamed()) return Silence(playback);
    if (!playback.Channel) playback.Channel = _speakers.Start(*playback.Clip, playback.Position);
    if (playback.Channel) _speakers.Adjust(*playback.Channel, settings);
}

void Playbacks::Silence(Playback& playback) {
    if (playback.Channel) _speakers.Stop(*std::exchange(playback.Channel, std::nullopt));
}

}
