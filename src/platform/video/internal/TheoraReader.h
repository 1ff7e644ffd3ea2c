#pragma once

#include <theora/theoradec.h>

#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/PixelBuffer.h"

namespace Corvantis {

/// Decodes the Theora stream of an Ogg file. Everything here throws std::runtime_error for a damaged one.
class TheoraReader {
public:
    explicit TheoraReader(std::string_view file);

    Vector2Int Size() const { return Vector2Int(_info.pic_width, _info.pic_height); }
    double FrameRate() const { return static_cast<double>(_info.fps_numerator) / _info.fps_denominator; }
    int32_t FrameCount() const { return static_cast<int32_t>(_frames.size()); }
    /// The file also holds a Vorbis stream.
    bool HasSound() const { return _hasSound; }

    /// Each frame builds on the one before, so going back means decoding again from the start. False when the pixels
    /// already held that frame.
    bool Decode(int32_t frame, PixelBuffer& pixels);

private:
    using Packet = std::vector<unsigned char>;

    void StartDecoder(std::span<Packet> headers);
    void Convert(PixelBuffer& pixels) const;

    th_info _info{};
    std::unique_ptr<th_dec_ctx, void (*)(th_dec_ctx*)> _decoder{nullptr, th_decode_free};
    std::vector<Packet> _frames;
    int32_t _current = -1;
    bool _hasSound = false;
};

}
