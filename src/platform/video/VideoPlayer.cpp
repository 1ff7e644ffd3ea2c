/*
 * Plays a video file into a texture, with its sound on an audio output. Play and Pause change the
 * state, while Update does the opening, the clock and the decoding. A runtime_error from any of
 * these ends up in Update, which logs it, stops playback, drops the reader and raises Failed.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/video/internal/TheoraReader.h"

namespace Corvantis {

VideoPlayer::VideoPlayer() {
    _texture.Mipmaps = false;
}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(TypeBuilder<VideoPlayer>& type) {
    type.Field("Url", &VideoPlayer::Url)
        .Field("Loop", &VideoPlayer::Loop)
        .Field("AudioOutput", &VideoPlayer::AudioOutput)
        .Property("IsPlaying", &VideoPlayer::IsPlaying)
        .Operation("Play", &VideoPlayer::Play)
        .Operation("Pause", &VideoPlayer::Pause);
}

void VideoPlayer::Play() {
    if (!IsPrepared()) Prepare();
    _isPlaying = true;
}

void VideoPlayer::Pause() {
    _isPlaying = false;
    if (std::exchange(_isRolling, false) && _sound && AudioOutput) AudioOutput->Stop();
}

void VideoPlayer::OnDisable() {
    Pause();
}

void VideoPlayer::Update() {
    try {
        // The flag is cleared before opening, so a file that fails is not tried again every frame.
        if (std::exchange(_isPreparing, false)) Open();
        if (_isPlaying) Advance();
    } catch (const std::runtime_error& error) {
        Log::Error("{0}: {1}", Url, error.what());
        Pause();
        _reader.reset();
        Failed.Raise();
    }
}

void VideoPlayer::Open() {
    constexpr std::string_view Scheme = "file://";
    if (!Url.starts_with(Scheme)) throw std::runtime_error("not the address of a file");
    const AssetFile file(Service<ContentFiles>(), Url.substr(Scheme.size()), "");
    _reader = std::make_unique<TheoraReader>(file.Read());
    _sound = _reader->HasSound() ? AudioClip::Load(file) : nullptr;
    _position = 0;
    _isRolling = false;
    ShowFrame();
    PrepareCompleted.Raise();
}

void VideoPlayer::Advance() {
    // The clock stands still on the first frame after a start or a pause, so time spent stopped is
    // not counted.
    if (_isRolling) _position += Time::RealDelta();
    if (_position * _reader->FrameRate() >= _reader->FrameCount()) {
        _position = 0;
        _isRolling = false;
        _isPlaying = Loop;
        // Raised at the end even without Loop. The flag is read again afterwards, so a handler
        // that calls Pause is obeyed.
        LoopPointReached.Raise();
        if (!_isPlaying) return;
    }
    // Sound starts whenever rolling begins, after Play or a loop, from the current position.
    if (!std::exchange(_isRolling, true) && _sound && AudioOutput) {
        AudioOutput->PlayFrom(*_sound, static_cast<float>(_position));
    }
    ShowFrame();
}

void VideoPlayer::ShowFrame() {
    // The frame number is cut off, not rounded: 0.5 seconds at 25 frames a second is 12.5, so
    // frame 12.
    if (_reader->Decode(static_cast<int32_t>(_position * _reader->FrameRate()), _texture.Pixels)) _texture.Apply();
}

}
