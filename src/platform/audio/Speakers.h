#pragma once

#include <memory>
#include <optional>
#include <span>

namespace Corvantis {

class AudioClip;

/// The sound device: `Service<Speakers>()`. Until it is opened the game runs in silence.
class Speakers {
public:
    static constexpr int LoopbackRate = 48000;

    Speakers();
    ~Speakers();

    /// Opens the system's default device. Where there is none, it says so in the log and stays closed.
    void Open();
    /// Opens a device that plays only into Render. Throws when it cannot.
    void OpenLoopback();
    /// Mixes the loopback device's next samples, left and right in turn.
    void Render(std::span<float> samples);

    bool IsOpen() const { return _device != nullptr; }

private:
    friend class Playbacks;
    friend struct Playback;

    using ChannelId = size_t;

    struct Settings {
        float Gain = 1;
        float Pitch = 1;
        float Pan = 0;  ///< From -1 on the left to 1 on the right.
        bool Loop = false;
    };

    /// The channel sounds from the next Commit on. Nothing when all are taken.
    std::optional<ChannelId> Start(const AudioClip& clip, double position);
    void Adjust(ChannelId id, const Settings& settings);
    /// Both give the channel back.
    void Stop(ChannelId id);
    void LetFinish(ChannelId id);

    /// Feeds the streams, and starts the new channels on one and the same sample.
    void Commit();
    bool HasStarvedStream() const;

    struct Device;
    std::unique_ptr<Device> _device;
};

}
