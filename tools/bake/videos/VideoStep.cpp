/*
 * Turns a film description into an Ogg file with a Theora picture and, if there are voices, Vorbis
 * sound. BakeVideo draws each SVG to a PNG, Slide converts that to the planes the encoder reads,
 * and EncodeTheora repeats every slide for its number of frames. The sound is synthesized to the
 * length of the picture, and the pages of both streams are joined at the end. All slides stay in
 * memory until the picture is encoded.
 */
#include "bake/videos/VideoStep.h"

#include <stb_image.h>
#include <theora/theoraenc.h>

#include "bake/Source.h"
#include "bake/images/ImageStep.h"
#include "bake/sounds/Ogg.h"

namespace Corvantis::Bake {

namespace {

// The source file's contents. Three slides of 48 frames at 24 frames a second make a film of six
// seconds.
struct Film {
    std::vector<std::string> Slides;
    int FramesPerSlide = 1;
    int FrameRate = 24;
    std::vector<Voice> Voices;

    static void Describe(TypeBuilder<Film>& type) {
        type.Field("Slides", &Film::Slides)
            .Field("FramesPerSlide", &Film::FramesPerSlide)
            .Field("FrameRate", &Film::FrameRate)
            .Field("Voices", &Film::Voices);
    }
};

/// Luma and the two chroma planes at half the resolution, padded to whole blocks as Theora wants.
struct Slide {
    Vector2Int Size;
    Vector2Int PaddedSize;
    std::array<std::vector<unsigned char>, 3> Planes;

    explicit Slide(const std::string& png) {
        const std::unique_ptr<stbi_uc[], void (*)(void*)> pixels(
            stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &Size.x,
                                  &Size.y, nullptr, 3),
            stbi_image_free);
        if (!pixels) throw std::runtime_error("cannot read a slide");
        // Rounds up to a multiple of 16: a width of 100 becomes 115 / 16 * 16 = 112.
        PaddedSize = (Size + 15) / 16 * 16;

        // The weights and offsets of BT.601.
        constexpr std::array<Vector4, 3> Weights{
            {{0.257f, 0.504f, 0.098f, 16}, {-0.148f, -0.291f, 0.439f, 128}, {0.439f, -0.368f, -0.071f, 128}}};
        for (size_t plane = 0; plane < Planes.size(); ++plane) {
            // Chroma takes the top left pixel of each 2x2 square and does not average the four.
            const int step = plane == 0 ? 1 : 2;
            for (int y = 0; y < PaddedSize.y; y += step) {
                for (int x = 0; x < PaddedSize.x; x += step) {
                    // Past the edge the last row or column is repeated, so the padding brings no
                    // hard edge that would cost bits and bleed into the picture.
                    const stbi_uc* rgb = &pixels[3 * (std::min(y, Size.y - 1) * Size.x + std::min(x, Size.x - 1))];
                    // The 1 picks up the offset in the fourth weight. White gives a luma of 235
                    // and black 16, while greys give 128 in both chroma planes.
                    const float value = Dot(Weights[plane], Vector4(rgb[0], rgb[1], rgb[2], 1));
                    Planes[plane].push_back(static_cast<unsigned char>(RoundToInt(value)));
                }
            }
        }
    }
};

// Expects at least one slide, as the first sets the size of the stream. The slides are not const
// because Theora's plane struct holds a plain pointer to the pixels.
std::vector<OggPage> EncodeTheora(std::vector<Slide>& slides, const Film& film) {
    th_info info;
    th_info_init(&info);
    // The frame is the padded size that gets coded; the picture is the part of it that a player
    // shows.
    info.frame_width = slides[0].PaddedSize.x;
    info.frame_height = slides[0].PaddedSize.y;
    info.pic_width = slides[0].Size.x;
    info.pic_height = slides[0].Size.y;
    info.fps_numerator = film.FrameRate;
    info.fps_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    // On Theora's scale of 0 to 63.
    info.quality = 48;
    const std::unique_ptr<th_enc_ctx, void (*)(th_enc_ctx*)> encoder(th_encode_alloc(&info), th_encode_free);
    if (!encoder) throw std::runtime_error("cannot start the Theora encoder");

    OggStream stream(2);
    ogg_packet packet;
    th_comment comment{};
    // The headers have to be drained before the first frame goes in. The first of them opens the
    // stream and is marked as such.
    while (th_encode_flushheader(encoder.get(), &comment, &packet) > 0) {
        stream.Add(packet, packet.b_o_s ? OggStream::OpeningTime : OggStream::HeaderTime);
    }

    const int frameCount = static_cast<int>(slides.size()) * film.FramesPerSlide;
    for (int frame = 0; frame < frameCount; ++frame) {
        Slide& slide = slides[frame / film.FramesPerSlide];
        // The encoder was set up for the first slide's size, and planes of another size would not
        // fit it.
        if (slide.Size != slides[0].Size) throw std::runtime_error("the slides differ in size");
        th_ycbcr_buffer picture;
        for (size_t plane = 0; plane < slide.Planes.size(); ++plane) {
            const Vector2Int size = slide.PaddedSize / (plane == 0 ? 1 : 2);
            picture[plane] = {size.x, size.y, size.x, slide.Planes[plane].data()};
        }
        th_encode_ycbcr_in(encoder.get(), picture);
        // The flag on the last frame makes the encoder mark the end of the stream.
        while (th_encode_packetout(encoder.get(), frame + 1 == frameCount, &packet) > 0) {
            // Stamped with the moment the frame ends: at 24 frames a second the first one gets
            // 1/24.
            stream.Add(packet, static_cast<double>(frame + 1) / film.FrameRate);
        }
    }
    return stream.Pages();
}

}

std::string BakeVideo(Job& job) {
    const auto film = ReadSource<Film>(job, job.Source());
    // Keeps out the cases that would divide by zero or leave EncodeTheora without a first slide.
    if (film.Slides.empty() || film.FramesPerSlide < 1 || film.FrameRate < 1)
        throw std::runtime_error("the film has no frames");

    std::vector<Slide> slides;
    for (const std::string& name : film.Slides) {
        const FilePath file = job.Root() / (name + ".svg");
        job.Read(file);
        slides.emplace_back(DrawSvg(file));
    }
    std::vector<OggPage> pages = EncodeTheora(slides, film);

    if (!film.Voices.empty()) {
        const float length =
            static_cast<float>(std::ssize(slides) * film.FramesPerSlide) / static_cast<float>(film.FrameRate);
        // At a pitch of 1, a voice's own Pitch is its frequency in Hz. Voices without a Length are
        // held for the whole film. ToSamples refuses more than 600 seconds, which also limits a
        // film with voices.
        std::array channels{Synthesize(film.Voices, 1, length)};
        // Cuts off releases that ring past the last frame, or fills up with silence.
        channels[0].resize(ToSamples(length));
        std::ranges::move(EncodeVorbis(channels), std::back_inserter(pages));
    }
    return JoinPages(std::move(pages));
}

}
