/*
 * Reads a font file, shapes text with HarfBuzz and draws glyphs as distance fields into one atlas.
 * Both FreeType and HarfBuzz work on the bytes kept in Face, the first for outlines and line
 * metrics, the second for glyph choice and kerning. A glyph is drawn when ImageOf first meets it:
 * its contours become straight edges in ems, these become a DistanceField, and the field is copied
 * to the place that the packer finds. Everything that leaves the class is in ems or in shares of
 * the atlas.
 */
#include "platform/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include "platform/core/Log.h"
#include "platform/text/DistanceField.h"

namespace Corvantis {
namespace {

/// Room for about 400 glyphs.
constexpr Vector2Int AtlasSize{1024, 1024};
constexpr int EdgesPerCurve = 4;

template <class T, auto Destroy>
using Owned = std::unique_ptr<T, decltype([](T* object) { Destroy(object); })>;

/// Follows FreeType's contours with straight edges.
struct OutlineTracer {
    float EmsPerUnit = 1;
    Vector2 Pen;
    std::vector<OutlineEdge> Edges;

    Vector2 ToEms(const FT_Vector* point) const { return Vector2(point->x, point->y) * EmsPerUnit; }

    /// A Bézier curve from the pen; a single point makes a line.
    template <class... Points>
    static int Trace(Points... points, void* user) {
        auto& tracer = *static_cast<OutlineTracer*>(user);
        // The starting pen is copied, since the loop moves the pen with each edge while the curve
        // still needs its first control point.
        const std::array controls{tracer.Pen, tracer.ToEms(points)...};
        const int edges = sizeof...(points) == 1 ? 1 : EdgesPerCurve;
        for (int edge = 1; edge <= edges; ++edge) {
            const float t = static_cast<float>(edge) / static_cast<float>(edges);
            // De Casteljau's method: each round mixes neighbours and leaves one point fewer, until
            // blend[0] lies on the curve. Controls at heights 0, 1, 0 with t = 0.5 become 0.5, 0.5
            // and then 0.5.
            auto blend = controls;
            for (size_t count = blend.size() - 1; count > 0; --count) {
                for (size_t i = 0; i < count; ++i) blend[i] = glm::mix(blend[i], blend[i + 1], t);
            }
            tracer.Edges.push_back({std::exchange(tracer.Pen, blend[0]), blend[0]});
        }
        // FreeType stops walking the outline at any other value.
        return 0;
    }

    // Starts a contour without adding an edge. FreeType itself draws back to the start at the end
    // of a contour, which keeps the contours closed as DistanceField needs them.
    static int Move(const FT_Vector* to, void* user) {
        auto& tracer = *static_cast<OutlineTracer*>(user);
        tracer.Pen = tracer.ToEms(to);
        return 0;
    }
};

}

// The order of the members matters. They are destroyed from the last to the first, so the shaper
// and the library go while the bytes they read are still there.
struct Font::Face {
    std::string Bytes;
    Owned<FT_LibraryRec_, FT_Done_FreeType> Library;
    FT_Face Outlines = nullptr;  ///< The library owns it.
    Owned<hb_font_t, hb_font_destroy> Shaper;
    Owned<hb_buffer_t, hb_buffer_destroy> Buffer{hb_buffer_create()};
    float EmsPerUnit = 1;

    /// None for a blank or damaged glyph.
    std::vector<OutlineEdge> Trace(uint32_t glyph) const {
        using Point = const FT_Vector*;
        const FT_Outline_Funcs steps{OutlineTracer::Move, OutlineTracer::Trace<Point>,
                                     OutlineTracer::Trace<Point, Point>, OutlineTracer::Trace<Point, Point, Point>};
        OutlineTracer tracer{EmsPerUnit};
        // Unscaled outlines come in the font's own units, which is what EmsPerUnit expects: at
        // 1000 units to the em, 500 becomes 0.5.
        if (FT_Load_Glyph(Outlines, glyph, FT_LOAD_NO_SCALE) != 0) return {};
        if (FT_Outline_Decompose(&Outlines->glyph->outline, &steps, &tracer) != 0) return {};
        return std::move(tracer.Edges);
    }
};

Font::Font(const AssetFile& file) : _face(std::make_unique<Face>(Face{.Bytes = file.Read()})), _packer(AtlasSize) {
    // The bytes are taken from their final place in the Face. FreeType keeps pointing into them,
    // so they must not be changed or moved from here on.
    const std::string& bytes = _face->Bytes;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) file.Fail("FreeType does not start");
    _face->Library.reset(library);
    FT_Face& outlines = _face->Outlines;
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes), 0, &outlines) !=
            0 ||
        !FT_IS_SCALABLE(outlines)) {
        file.Fail("not a TrueType font, or a damaged one");
    }
    _face->EmsPerUnit = 1.0f / outlines->units_per_EM;

    // HarfBuzz does not copy read-only bytes either. The font holds a reference to its face and
    // the face one to its blob, so these two local owners may let go at the end.
    const Owned<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    // No scale is set, so HarfBuzz reports advances in font units and Shape can use the same
    // EmsPerUnit.
    _face->Shaper.reset(hb_font_create(face.get()));

    float capitalHeight = 0;
    for (const OutlineEdge& edge : _face->Trace(FT_Get_Char_Index(outlines, 'H'))) {
        capitalHeight = std::max(capitalHeight, edge.To.y);
    }
    _metrics.LineHeight = outlines->height * _face->EmsPerUnit;
    // With a line of 1.25 and capitals of 0.7 the baseline is 0.975 below the top, which leaves
    // 0.275 free both above and below the capitals.
    _metrics.Baseline = (_metrics.LineHeight + capitalHeight) / 2;
}

// Defined here because destroying the unique_ptr needs the complete Face.
Font::~Font() = default;

void Font::Shape(std::string_view text, std::vector<ShapedGlyph>& glyphs) {
    hb_buffer_t* buffer = _face->Buffer.get();
    // Clearing also drops the direction and the script, so both are set again for each text.
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    // A tag may fall between any two letters, so none are joined.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_face->Shaper.get(), buffer, &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float scale = _face->EmsPerUnit;
    glyphs.clear();
    for (unsigned i = 0; i < count; ++i) {
        // The cluster is a byte offset because the text was added as UTF-8. Several glyphs may
        // share one.
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, static_cast<float>(positions[i].x_advance) * scale,
                          Vector2(positions[i].x_offset, positions[i].y_offset) * scale});
    }
}

const PixelBuffer& Font::Atlas() {
    if (_atlas.Data().empty()) _atlas.Reset(AtlasSize);
    return _atlas;
}

// Empty images are kept as well, so a blank glyph or one that found no room is not tried again.
// The references stay valid as more glyphs are added, since an unordered_map does not move its
// elements.
const GlyphImage& Font::ImageOf(uint32_t glyph) {
    const auto found = _images.find(glyph);
    return found != _images.end() ? found->second : _images[glyph] = Render(glyph);
}

void Font::Prepare(std::string_view text) {
    std::vector<ShapedGlyph> glyphs;
    Shape(text, glyphs);
    for (const ShapedGlyph& glyph : glyphs) ImageOf(glyph.Id);
}

GlyphImage Font::Render(uint32_t glyph) {
    const DistanceField field = DistanceField::From(_face->Trace(glyph));
    if (field.Pixels.empty()) return {};
    // The extra pixel to the right and above keeps neighbours apart, so that smooth sampling at
    // the rim does not pick up another glyph. A field of 20 by 30 takes 21 by 31.
    const auto corner = _packer.Place(field.Size + 1);
    if (!corner) {
        Log::Warning("{0}: there is no room left for glyph {1}", AssetName(), glyph);
        return {};
    }
    // Makes sure that the atlas has its pixels before they are written.
    Atlas();
    for (int32_t y = 0; y < field.Size.y; ++y) {
        for (int32_t x = 0; x < field.Size.x; ++x) {
            _atlas.At(corner->x + x, corner->y + y).r = field.Pixels[y * field.Size.x + x];
        }
    }
    // The rectangle leaves out the spare pixel. A field of 64 by 32 at (256, 0) starts at (0.25,
    // 0) and measures (0.0625, 0.03125).
    return {field.Area, {Vector2(*corner) / Vector2(AtlasSize), Vector2(field.Size) / Vector2(AtlasSize)}};
}

}
