/*
 * Plays a streamed file into an image, creating and wiring the player at the first Play.
 * Preparation is asynchronous: Play requests it, and OnPrepareCompleted starts the picture. Finish
 * ends playback for the loop point, a failure and disabling alike.
 */
#include "framework/behaviours/VideoStream.h"

#include "platform/ui/Image.h"
#include "platform/video/VideoPlayer.h"

namespace Corvantis::Video {

void VideoStream::Describe(TypeBuilder<VideoStream>& type) {
    type.Field("Image", &VideoStream::Image)
        .Field("Filename", &VideoStream::Filename)
        .Field("IdleColor", &VideoStream::IdleColor)
        .Field("PlayingColor", &VideoStream::PlayingColor)
        .Property("IsPlaying", &VideoStream::IsPlaying)
        .Operation("Play", &VideoStream::Play);
}

void VideoStream::Awake() {
    Image->Color = IdleColor;
}

void VideoStream::OnDisable() {
    if (_videoPlayer) Finish();
}

void VideoStream::Play() {
    if (_playing) return;
    if (!_videoPlayer) Init();
    if (_videoPlayer->IsPrepared()) {
        _videoPlayer->Play();
    } else {
        _videoPlayer->Url = Format("file://{0}/{1}", VideoPlayer::StreamingFolder, Filename);
        _videoPlayer->Prepare();
    }
    // Set from the request on, so a second Play during preparation does nothing, and disabling
    // meanwhile keeps OnPrepareCompleted from starting playback.
    _playing = true;
}

void VideoStream::Init() {
    _videoPlayer = GetComponent<VideoPlayer>();
    if (!_videoPlayer) _videoPlayer = Host().AddComponent<VideoPlayer>();
    if (const auto audio = GetComponent<AudioSource>()) _videoPlayer->AudioOutput = audio;
    // Looping takes the player back to the beginning, where Finish pauses it: one showing for each
    // Play.
    _videoPlayer->Loop = true;
    // Init runs only while there is no player, so these handlers are added once.
    _videoPlayer->PrepareCompleted.Add(this, &VideoStream::OnPrepareCompleted);
    _videoPlayer->LoopPointReached.Add(this, &VideoStream::Finish);
    _videoPlayer->Failed.Add(this, &VideoStream::Finish);
}

void VideoStream::OnPrepareCompleted() {
    Image->Color = PlayingColor;
    Image->Texture = _videoPlayer->Texture();
    if (_playing) _videoPlayer->Play();
}

void VideoStream::Finish() {
    _videoPlayer->Pause();
    _playing = false;
}

}
