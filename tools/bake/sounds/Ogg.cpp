/*
 * Encodes samples as Vorbis and packs the packets into timed Ogg pages. EncodeVorbis sends three
 * headers and then the audio through an OggStream, and JoinPages orders the finished pages by
 * time. The negative header times put headers ahead of all audio, even when streams are mixed.
 */
#include "bake/sounds/Ogg.h"

#include <vorbis/vorbisenc.h>

#include <stdexcept>

namespace Corvantis::Bake {

void OggStream::Add(ogg_packet& packet, double time) {
    ogg_stream_packetin(&_state, &packet);
    // Headers may not share a page with what follows them.
    const auto takePage = time < 0 || packet.e_o_s ? ogg_stream_flush : ogg_stream_pageout;
    // One packet may complete several pages or none. The page points into the stream's own
    // buffers, so its bytes are copied out before the next call.
    for (ogg_page page; takePage(&_state, &page) != 0;) {
        std::string bytes(page.header, page.header + page.header_len);
        bytes.append(page.body, page.body + page.body_len);
        _pages.push_back({time, std::move(bytes)});
    }
}

std::vector<OggPage> EncodeVorbis(std::span<const Samples> channels) {
    constexpr float Quality = 0.4f;
    constexpr size_t Chunk = 4096;

    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, std::ssize(channels), SampleRate, Quality) != 0) {
        throw std::runtime_error("cannot start the Vorbis encoder");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state encoder;
    vorbis_analysis_init(&encoder, &info);
    vorbis_block block;
    vorbis_block_init(&encoder, &block);

    OggStream stream(1);
    ogg_packet packet, comments, codebooks;
    vorbis_analysis_headerout(&encoder, &comment, &packet, &comments, &codebooks);
    stream.Add(packet, OggStream::OpeningTime);
    stream.Add(comments, OggStream::HeaderTime);
    stream.Add(codebooks, OggStream::HeaderTime);

    // The last round gives the encoder no samples, which ends the stream.
    for (size_t done = 0, count = Chunk; count > 0; done += count) {
        // 10000 samples go in as 4096, 4096, 1808 and finally 0. There must be at least one
        // channel, since the first sets the length.
        count = std::min(Chunk, channels[0].size() - done);
        float** buffers = vorbis_analysis_buffer(&encoder, Chunk);
        for (size_t c = 0; c < channels.size(); ++c) std::copy_n(channels[c].data() + done, count, buffers[c]);
        vorbis_analysis_wrote(&encoder, static_cast<int>(count));
        while (vorbis_analysis_blockout(&encoder, &block) == 1) {
            vorbis_analysis(&block, &packet);
            stream.Add(packet, static_cast<double>(packet.granulepos) / SampleRate);
        }
    }

    // The encoder refers to `info`, which is therefore cleared last.
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&encoder);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return stream.Pages();
}

std::string JoinPages(std::vector<OggPage> pages) {
    // The sort must be stable: a stream's comments and codebooks share one time and have to stay
    // in that order.
    std::ranges::stable_sort(pages, {}, &OggPage::Time);
    std::string file;
    for (const OggPage& page : pages) file += page.Bytes;
    return file;
}

}
