/*
 * Plays clips through OpenAL on a fixed set of channels, each with one source and its own ring of
 * stream buffers. Start claims a free channel and gives it a clip's shared buffer or a decoder,
 * and Adjust sets how it sounds. Commit then frees finished channels, refills the streams and
 * starts the new channels together, so it has to run regularly. Stop frees a channel at once,
 * LetFinish through a later Commit. Apart from opening and Render, these calls need an open
 * device.
 */
#include "platform/audio/Speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/internal/VorbisReader.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"

namespace Corvantis {

namespace {

constexpr size_t ChannelCount = 40;
/// Kept from short sounds, so that no battle can crowd out the music.
constexpr size_t StreamOnlyChannels = 8;
/// A stream queues about two seconds, which outlasts the loading of a scene.
constexpr size_t StreamBufferCount = 16;
// Counted across channels: a stereo buffer at 44100 Hz holds 4096 frames, about 0.09 seconds.
constexpr size_t StreamBufferSamples = 8192;

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

/// Runs the call with the standard error sent nowhere. Looking for a sound card, the sound libraries write what they
/// fail to find there, line by line, and the game says it once in its own words.
template <class Call>
auto Hushed(Call call) {
    // Sends out earlier text before the descriptor is switched; the flush in restore likewise
    // keeps the call's own text from reaching the real one.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    const Finally restore([=] {
        std::fflush(stderr);
        if (saved >= 0 && nowhere >= 0) dup2(saved, STDERR_FILENO);
        if (nowhere >= 0) close(nowhere);
        if (saved >= 0) close(saved);
    });
    return call();
}

void Upload(ALuint buffer, std::span<const int16_t> samples, int channels, int sampleRate) {
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), sampleRate);
}

// StreamedClip stays set after Stream is emptied, so a channel that plays out its last buffers
// still counts as streamed.
struct Channel {
    enum class Use { Free, Starting, Playing, Finishing };

    ALuint Source = 0;
    Use State = Use::Free;
    bool Loop = false;

    Ref<const AudioClip> StreamedClip;
    std::optional<VorbisReader> Stream;  ///< Empty again once all of it is queued.
    std::array<ALuint, StreamBufferCount> Buffers{};
    size_t NextBuffer = 0;

    // Rewinding comes first because a playing source does not accept a change of buffer. Setting
    // buffer 0 then detaches the whole queue, which makes the entire ring free again, wherever
    // NextBuffer stands. The decoder goes before the clip whose bytes it was opened on.
    void Clear() {
        alSourceRewind(Source);
        alSourcei(Source, AL_BUFFER, 0);
        alSourcei(Source, AL_LOOPING, AL_FALSE);
        Stream.reset();
        StreamedClip = nullptr;
        State = Use::Free;
    }

    /// The queue grows a little each frame, so that starting the music costs no long one.
    void Feed() {
        // Buffers leave the queue in the order they joined it, so with fewer than 16 queued, the
        // next one in the ring is free.
        for (ALint count = Query(Source, AL_BUFFERS_PROCESSED); count > 0; --count) {
            ALuint played = 0;
            alSourceUnqueueBuffers(Source, 1, &played);
        }
        // At four buffers a frame, an empty queue takes at least four frames to fill.
        for (int round = 0; round < 4 && Stream && Query(Source, AL_BUFFERS_QUEUED) < std::ssize(Buffers); ++round) {
            std::array<int16_t, StreamBufferSamples> samples;
            size_t count = Stream->Read(samples);
            // Fills the rest of the buffer from the beginning, so the loop has no gap: with 3000
            // samples left, 5192 from the start follow them.
            if (count < samples.size() && Loop) {
                Stream->Seek(0);
                count += Stream->Read(std::span(samples).subspan(count));
            }
            const ALuint buffer = Buffers[NextBuffer++ % Buffers.size()];
            Upload(buffer, std::span(samples).first(count), Stream->Channels(), Stream->SampleRate());
            alSourceQueueBuffers(Source, 1, &buffer);
            // A short buffer marks the end. Without a decoder the channel is no longer fed, and
            // the source stops once its queue has played.
            if (count < samples.size()) Stream.reset();
        }
    }
};

}

struct Speakers::Device {
    ALCdevice* Output;
    ALCcontext* Context;
    std::array<Channel, ChannelCount> Channels;
    std::unordered_map<Ref<const AudioClip>, ALuint> ClipBuffers;

    /// Null when the output is, or cannot be used.
    static std::unique_ptr<Device> Create(ALCdevice* output, const ALCint* attributes) {
        // Takes over the output, and closes it if no context can be made.
        ALCcontext* context = output ? alcCreateContext(output, attributes) : nullptr;
        if (context) return std::make_unique<Device>(output, context);
        if (output) alcCloseDevice(output);
        return nullptr;
    }

    Device(ALCdevice* output, ALCcontext* context) : Output(output), Context(context) {
        // The al calls act on the current context, so this precedes them.
        alcMakeContextCurrent(Context);
        // OpenAL does not weaken sounds with distance, so the gain given to Adjust must already
        // include that.
        alDistanceModel(AL_NONE);
        for (Channel& channel : Channels) {
            alGenSources(1, &channel.Source);
            alGenBuffers(StreamBufferCount, channel.Buffers.data());
        }
    }

    // Sources go before buffers, since a buffer still attached to a source cannot be deleted. The
    // context must not be current when it is destroyed.
    ~Device() {
        for (Channel& channel : Channels) {
            alDeleteSources(1, &channel.Source);
            alDeleteBuffers(StreamBufferCount, channel.Buffers.data());
        }
        for (const auto& [clip, buffer] : ClipBuffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(Context);
        alcCloseDevice(Output);
    }

    ALuint BufferOf(const AudioClip& clip) {
        // The first start of a clip uploads its samples; later ones share that buffer, which lasts
        // as long as the device.
        const auto [entry, isNew] = ClipBuffers.try_emplace(clip);
        if (isNew) {
            alGenBuffers(1, &entry->second);
            Upload(entry->second, clip.Samples(), clip.Channels(), clip.SampleRate());
        }
        return entry->second;
    }
};

Speakers::Speakers() = default;
Speakers::~Speakers() = default;

void Speakers::Open() {
    if (!_device) _device = Hushed([] { return Device::Create(alcOpenDevice(nullptr), nullptr); });
    if (!_device) Log::Info("There is no sound device; playing in silence.");
}

void Speakers::OpenLoopback() {
    // Pairs of name and value, ended by a zero. Render relies on the stereo float format.
    constexpr std::array<ALCint, 7> Attributes{ALC_FORMAT_CHANNELS_SOFT,
                                               ALC_STEREO_SOFT,
                                               ALC_FORMAT_TYPE_SOFT,
                                               ALC_FLOAT_SOFT,
                                               ALC_FREQUENCY,
                                               LoopbackRate,
                                               0};
    if (!_device) _device = Device::Create(alcLoopbackOpenDeviceSOFT(nullptr), Attributes.data());
    if (!_device) throw std::runtime_error("Cannot open the loopback sound device.");
}

void Speakers::Render(std::span<float> samples) {
    std::ranges::fill(samples, 0);
    // OpenAL counts frames, not floats: 960 floats are 480 frames, or 10 ms.
    if (_device) alcRenderSamplesSOFT(_device->Output, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

std::optional<Speakers::ChannelId> Speakers::Start(const AudioClip& clip, double position) {
    // Short clips search channels 8 to 39. Streams search from 0, so they use up the reserved ones
    // first.
    const std::span usable = std::span(_device->Channels).subspan(clip.IsStreamed() ? 0 : StreamOnlyChannels);
    const auto channel = std::ranges::find(usable, Channel::Use::Free, &Channel::State);
    if (channel == usable.end()) return std::nullopt;

    if (clip.IsStreamed()) {
        VorbisReader& stream = channel->Stream.emplace(clip.File());
        // Seconds become frames, held to the clip's end: 12.5 at 44100 Hz is frame 551250.
        stream.Seek(std::min(static_cast<int64_t>(position * clip.SampleRate()), stream.FrameCount()));
        channel->StreamedClip = clip;
    } else {
        alSourcei(channel->Source, AL_BUFFER, static_cast<ALint>(_device->BufferOf(clip)));
        alSourcef(channel->Source, AL_SEC_OFFSET, static_cast<float>(position));
    }
    channel->State = Channel::Use::Starting;
    // Counted from the first of all channels, not of the usable ones, so the first short clip gets
    // 8.
    return &*channel - _device->Channels.data();
}

void Speakers::Adjust(ChannelId id, const Settings& settings) {
    Channel& channel = _device->Channels[id];
    channel.Loop = settings.Loop;
    alSourcef(channel.Source, AL_GAIN, settings.Gain);
    alSourcef(channel.Source, AL_PITCH, settings.Pitch);
    // The default listener looks along negative z, so a pan of 1 lies 45 degrees to the right.
    alSource3f(channel.Source, AL_POSITION, settings.Pan, 0, -1);
    // On a streamed source this flag would repeat the queued buffers; Feed does the looping there.
    alSourcei(channel.Source, AL_LOOPING, settings.Loop && !channel.StreamedClip);
}

void Speakers::Stop(ChannelId id) {
    _device->Channels[id].Clear();
}

// A stream plays out what is queued, and a looping clip ends its current pass. A channel that has
// not been committed yet never sounds: its source is not playing, so the next Commit clears it.
void Speakers::LetFinish(ChannelId id) {
    Channel& channel = _device->Channels[id];
    channel.State = Channel::Use::Finishing;
    channel.Stream.reset();
    alSourcei(channel.Source, AL_LOOPING, AL_FALSE);
}

void Speakers::Commit() {
    std::array<ALuint, ChannelCount> starting{};
    ALsizei count = 0;
    for (Channel& channel : _device->Channels) {
        if (channel.State == Channel::Use::Finishing && Query(channel.Source, AL_SOURCE_STATE) != AL_PLAYING)
            channel.Clear();
        try {
            // Comes before the start below, so that a new stream has buffers to play.
            if (channel.Stream) channel.Feed();
        } catch (const std::runtime_error& error) {
            LogException(channel.StreamedClip.Get(), error);
            // After a decoding error the stream ends with what is queued, and the other channels
            // carry on.
            channel.Stream.reset();
        }
        if (channel.State == Channel::Use::Starting) {
            channel.State = Channel::Use::Playing;
            starting[count++] = channel.Source;
        }
    }
    if (count > 0) alSourcePlayv(count, starting.data());
}

bool Speakers::HasStarvedStream() const {
    return std::ranges::any_of(_device->Channels, [](const Channel& channel) {
        // A stream that reached its end has no decoder, so a stopped source that still has one ran
        // dry.
        return channel.Stream && Query(channel.Source, AL_SOURCE_STATE) == AL_STOPPED;
    });
}

}
