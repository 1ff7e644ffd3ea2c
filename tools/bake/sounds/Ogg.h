#pragma once

#include <ogg/ogg.h>

#include <string>

#include "bake/sounds/Synth.h"

namespace Corvantis::Bake {

/// A page of an Ogg file, with the time by which it must have been read; negative for the pages of headers.
struct OggPage {
    double Time = 0;
    std::string Bytes;
};

/// Gathers the packets of one stream into pages.
class OggStream {
public:
    /// The times of a stream's first page, which names its codec, and of its other headers.
    static constexpr double OpeningTime = -2, HeaderTime = -1;

    explicit OggStream(int serialNumber) { ogg_stream_init(&_state, serialNumber); }
    OggStream(const OggStream&) = delete;
    ~OggStream() { ogg_stream_clear(&_state); }

    void Add(ogg_packet& packet, double time);
    const std::vector<OggPage>& Pages() const { return _pages; }

private:
    ogg_stream_state _state{};
    std::vector<OggPage> _pages;
};

/// The channels must be equally long.
std::vector<OggPage> EncodeVorbis(std::span<const Samples> channels);

/// The file that holds these pages, which may come from several streams.
std::string JoinPages(std::vector<OggPage> pages);

}
