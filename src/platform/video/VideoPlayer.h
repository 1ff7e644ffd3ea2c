#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/render/Texture.h"

namespace Corvantis {

class TheoraReader;

/// Plays an Ogg Theora file into a texture, in real time. A missing or damaged file is logged as an error.
class VideoPlayer : public Component {
public:
    /// Where the videos are, within the asset folder.
    static constexpr std::string_view StreamingFolder = "Videos";

    std::string Url;  ///< "file://" and a path within the asset folder.
    bool Loop = false;
    Ref<AudioSource> AudioOutput;  ///< Unset: the video is silent.

    Event<> PrepareCompleted;
    /// The end has come. A looping video goes on from its start unless a listener pauses it.
    Event<> LoopPointReached;
    /// The file could not be prepared, or turned out to be damaged; the player is unprepared again.
    Event<> Failed;

    VideoPlayer();
    ~VideoPlayer() override;

    static void Describe(TypeBuilder<VideoPlayer>& type);

    /// Opens the file at the next update.
    void Prepare() { _isPreparing = true; }
    bool IsPrepared() const { return _reader != nullptr; }

    /// Prepares first where needed.
    void Play();
    void Pause();
    bool IsPlaying() const { return _isPlaying; }

    Ref<Corvantis::Texture> Texture() { return _texture; }

private:
    void Update() override;
    void OnDisable() override;

    void Open();
    void Advance();
    void ShowFrame();

    std::unique_ptr<TheoraReader> _reader;
    std::unique_ptr<AudioClip> _sound;
    Corvantis::Texture _texture;
    double _position = 0;  ///< In seconds.
    bool _isPreparing = false;
    bool _isPlaying = false;
    bool _isRolling = false;  ///< The picture and the sound have set off together.
};

}
