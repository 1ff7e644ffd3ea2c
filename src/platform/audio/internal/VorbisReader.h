#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace Corvantis {

/// Decodes the Vorbis stream of an Ogg file in memory. Everything here throws std::runtime_error for a damaged one.
class VorbisReader {
public:
    /// The bytes must outlive the reader.
    explicit VorbisReader(std::string_view bytes);
    VorbisReader(const VorbisReader&) = delete;
    ~VorbisReader();

    int Channels() const;
    int SampleRate() const;
    /// A frame is one sample for each channel.
    int64_t FrameCount() const;

    void Seek(int64_t frame);
    /// Returns the number of interleaved samples read, which is less than asked for only at the end.
    size_t Read(std::span<int16_t> samples);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}
