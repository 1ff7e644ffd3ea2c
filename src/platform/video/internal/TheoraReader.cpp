/*
 * Unpacks a whole Theora stream into memory at construction, then turns requested frames into
 * upright RGB pixels. The constructor splits the Ogg pages into packets, spends the first three on
 * the decoder and keeps the rest, so a packet's index is its frame number. Decode feeds packets up
 * to the wanted frame, and Convert reads the decoder's latest picture. _current is the index of
 * the last packet fed.
 */
#include "platform/video/internal/TheoraReader.h"

#include <stdexcept>

#include "platform/audio/internal/OggPages.h"
#include "platform/core/Guard.h"

namespace Corvantis {

namespace {

constexpr size_t HeaderCount = 3;
constexpr uint32_t LargestSide = 4096;

// The packet borrows the vector's memory, so the vector must outlive it.
ogg_packet View(std::vector<unsigned char>& bytes) {
    return {.packet = bytes.data(), .bytes = static_cast<long>(bytes.size()), .b_o_s = 1, .granulepos = -1};
}

/// By BT.601, in 256ths.
Color32 ToColor(int luma, int blue, int red) {
    // Luma 16 is black and 235 is white: 298 * 219 + 128 = 65390, and >> 8 gives 255. The 128
    // rounds to nearest, and Clamp catches mixes that fall out of range.
    const int y = 298 * (luma - 16) + 128, u = blue - 128, v = red - 128;
    const auto byte = [](int value) { return static_cast<uint8_t>(Clamp(value >> 8, 0, 255)); };
    return {byte(y + 409 * v), byte(y - 100 * u - 208 * v), byte(y + 516 * u)};
}

}

TheoraReader::TheoraReader(std::string_view file) {
    std::vector<ogg_page> pages = FindOggStream(file, TheoraSignature);
    _hasSound = !FindOggStream(file, VorbisSignature).empty();
    if (pages.empty()) throw std::runtime_error("not an Ogg Theora video");

    ogg_stream_state stream;
    ogg_stream_init(&stream, ogg_page_serialno(&pages.front()));
    const Finally clearStream([&] { ogg_stream_clear(&stream); });
    for (ogg_page& page : pages) {
        ogg_stream_pagein(&stream, &page);
        for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) > 0;) {
            // Copied, because libogg's packet points into stream memory that later calls reuse.
            _frames.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
    }
    if (_frames.size() <= HeaderCount) throw std::runtime_error("the video is empty");
    StartDecoder(std::span(_frames).first(HeaderCount));
    _frames.erase(_frames.begin(), _frames.begin() + HeaderCount);
}

void TheoraReader::StartDecoder(std::span<Packet> headers) {
    th_comment comment{};
    th_setup_info* setup = nullptr;
    const bool understood = std::ranges::all_of(headers, [&](Packet& header) {
        ogg_packet packet = View(header);
        return th_decode_headerin(&_info, &comment, &setup, &packet) > 0;
    });
    if (understood && std::max(_info.frame_width, _info.frame_height) <= LargestSide)
        _decoder.reset(th_decode_alloc(&_info, setup));
    th_setup_free(setup);
    th_comment_clear(&comment);
    if (!_decoder) throw std::runtime_error("the video is damaged or too large");
}

bool TheoraReader::Decode(int32_t frame, PixelBuffer& pixels) {
    if (frame == _current) return false;
    // Going back restarts at packet 0: after frame 9, asking for 4 feeds packets 0 to 4. Going on
    // from 4 to 6 feeds just 5 and 6.
    if (frame < _current) _current = -1;
    while (_current < frame) {
        const ogg_packet packet = View(_frames.at(++_current));
        if (th_decode_packetin(_decoder.get(), &packet, nullptr) < 0) throw std::runtime_error("the video is damaged");
    }
    Convert(pixels);
    return true;
}

void TheoraReader::Convert(PixelBuffer& pixels) const {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(_decoder.get(), planes);
    // 1 where the colour planes are smaller than the luma plane, else 0. 4:2:0 video gives 1 and
    // 1, so columns 6 and 7 share colour sample 3.
    const int shiftX = planes[1].width < planes[0].width, shiftY = planes[1].height < planes[0].height;
    const auto rowOf = [&](int plane, int y) { return planes[plane].data + ptrdiff_t{y} * planes[plane].stride; };

    const Vector2Int size = Size(), corner(_info.pic_x, _info.pic_y);
    if (pixels.Size() != size) pixels.Reset(size);
    for (int row = 0; row < size.y; ++row) {
        // The video's rows run downwards.
        const int y = corner.y + size.y - 1 - row;
        const unsigned char *luma = rowOf(0, y), *blue = rowOf(1, y >> shiftY), *red = rowOf(2, y >> shiftY);
        for (int column = 0, x = corner.x; column < size.x; ++column, ++x) {
            pixels.At(column, row) = ToColor(luma[x], blue[x >> shiftX], red[x >> shiftX]);
        }
    }
}

}
