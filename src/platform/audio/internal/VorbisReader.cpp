/*
 * Lets vorbisfile decode a sound straight from memory, through callbacks that read, seek and tell
 * over a byte view and an offset. The constructor opens the stream and rejects what the other
 * methods could not handle. Seek and Read share one decoder position, so Read carries on where the
 * last call of either left it.
 */
#include "platform/audio/internal/VorbisReader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <stdexcept>

namespace Corvantis {

struct VorbisReader::State {
    std::string_view Bytes;
    size_t Offset = 0;
    OggVorbis_File File{};

    // Also runs when the constructor throws, since _state is complete by then.
    ~State() { ov_clear(&File); }

    static size_t Read(void* to, size_t size, size_t count, void* self) {
        State& state = *static_cast<State*>(self);
        // Copies no more than what is left, and 0 at the end, which vorbisfile takes as the end of
        // the file. An Offset past the end would throw here, which Seek's range check prevents.
        const size_t copied = state.Bytes.copy(static_cast<char*>(to), size * count, state.Offset);
        state.Offset += copied;
        return copied / size;
    }

    static int Seek(void* self, ogg_int64_t offset, int origin) {
        State& state = *static_cast<State*>(self);
        // In 1000 bytes, SEEK_END with -100 gives 900.
        if (origin != SEEK_SET) offset += static_cast<int64_t>(origin == SEEK_CUR ? state.Offset : state.Bytes.size());
        if (offset < 0 || offset > std::ssize(state.Bytes)) return -1;
        state.Offset = static_cast<size_t>(offset);
        return 0;
    }

    static long Tell(void* self) { return static_cast<long>(static_cast<State*>(self)->Offset); }
};

VorbisReader::VorbisReader(std::string_view bytes) : _state(std::make_unique<State>()) {
    _state->Bytes = bytes;
    if (ov_open_callbacks(_state.get(), &_state->File, nullptr, 0, {State::Read, State::Seek, nullptr, State::Tell}) !=
        0) {
        throw std::runtime_error("not an Ogg Vorbis sound");
    }
    // The getters ask only about link 0, which is enough because chained streams are refused here.
    if (ov_streams(&_state->File) != 1 || Channels() > 2) throw std::runtime_error("not one mono or stereo sound");
    if (FrameCount() <= 0) throw std::runtime_error("the sound is empty");
}

VorbisReader::~VorbisReader() = default;

int VorbisReader::Channels() const {
    return ov_info(&_state->File, 0)->channels;
}

int VorbisReader::SampleRate() const {
    return static_cast<int>(ov_info(&_state->File, 0)->rate);
}

int64_t VorbisReader::FrameCount() const {
    return ov_pcm_total(&_state->File, 0);
}

void VorbisReader::Seek(int64_t frame) {
    if (ov_pcm_seek(&_state->File, frame) != 0) throw std::runtime_error("the sound is damaged");
}

size_t VorbisReader::Read(std::span<int16_t> samples) {
    constexpr int IsBigEndian = std::endian::native == std::endian::big, IsSigned = 1;
    size_t done = 0;
    while (done < samples.size()) {
        const std::span rest = samples.subspan(done);
        const long bytes =
            ov_read(&_state->File, reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                    IsBigEndian, sizeof(int16_t), IsSigned, nullptr);
        if (bytes < 0) throw std::runtime_error("the sound is damaged");
        if (bytes == 0) break;
        // ov_read may return less than asked for, so the loop goes on: 4096 bytes are 2048
        // samples.
        done += static_cast<size_t>(bytes) / sizeof(int16_t);
    }
    return done;
}

}
