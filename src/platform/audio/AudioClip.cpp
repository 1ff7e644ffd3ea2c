/*
 * Loads a sound by cutting its Vorbis pages out of the file, reading format and length from them,
 * and then keeping either the compressed bytes or the decoded samples. Only one of the two is
 * filled, and IsStreamed goes by the bytes.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/internal/OggPages.h"
#include "platform/audio/internal/VorbisReader.h"

namespace Corvantis {

namespace {

constexpr float LongestDecodedClip = 10;

/// The decoder loses the start of a sound that shares its file with a video, so it is given the sound's pages alone.
std::string VorbisPagesOf(std::string_view file) {
    std::string bytes;
    for (const ogg_page& page : FindOggStream(file, VorbisSignature)) {
        // A page's body directly follows its header in the file, so one range covers both.
        bytes.append(page.header, page.body + page.body_len);
    }
    return bytes;
}

}

std::unique_ptr<AudioClip> AudioClip::Load(const AssetFile& file) {
    const std::string whole = file.Read();
    auto clip = std::make_unique<AudioClip>();
    try {
        const std::string bytes = VorbisPagesOf(whole);
        VorbisReader reader(bytes);
        clip->_channels = reader.Channels();
        clip->_sampleRate = reader.SampleRate();
        clip->_length = static_cast<float>(reader.FrameCount()) / static_cast<float>(reader.SampleRate());
        if (clip->_length > LongestDecodedClip) {
            clip->_file = bytes;
        } else {
            clip->_samples.resize(static_cast<size_t>(reader.FrameCount() * reader.Channels()));
            // Drops the room that the reader left unfilled.
            clip->_samples.resize(reader.Read(clip->_samples));
        }
    } catch (const std::runtime_error& error) {
        file.Fail(error.what());
    }
    return clip;
}

}
