#pragma once

#include "platform/scene/Component.h"

namespace Corvantis {
class RawImage;
class VideoPlayer;
}

namespace Corvantis::Video {

/// Shows a video in an image of the interface, once for each Play. Its sound goes to the audio source on this object.
class VideoStream : public Component {
public:
    Ref<RawImage> Image;
    std::string Filename;  ///< Within the player's streaming folder, with its ending.
    Color IdleColor = Color::Clear;
    Color PlayingColor = Color::White;

    static void Describe(TypeBuilder<VideoStream>& type);

    /// None before the first Play.
    Ref<VideoPlayer> Player() const { return _videoPlayer; }
    bool IsPlaying() const { return _playing; }

    void Play();

private:
    void Awake() override;
    void OnDisable() override;

    void Init();
    void OnPrepareCompleted();
    void Finish();

    Ref<VideoPlayer> _videoPlayer;
    bool _playing = false;
};

}
