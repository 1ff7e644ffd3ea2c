#pragma once

#include "platform/content/Asset.h"

namespace Corvantis {

/// An Ogg Vorbis sound. A short one is decoded when it loads; a long one stays compressed and streams as it plays.
class AudioClip : public Asset {
public:
    static constexpr std::string_view Extension = ".ogg";
    static constexpr bool LeftOutWhenBroken = true;
    static std::unique_ptr<AudioClip> Load(const AssetFile& file);

    /// In seconds.
    float Length() const { return _length; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }

    bool IsStreamed() const { return !_file.empty(); }
    /// Interleaved; empty for a clip that streams.
    std::span<const int16_t> Samples() const { return _samples; }
    /// Empty unless the clip streams.
    std::string_view File() const { return _file; }

private:
    float _length = 0;
    int _channels = 1;
    int _sampleRate = 0;
    std::vector<int16_t> _samples;
    std::string _file;
};

}
