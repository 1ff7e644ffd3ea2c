#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/math/Geometry.h"
#include "platform/render/PixelBuffer.h"
#include "platform/text/ShelfPacker.h"

namespace Corvantis {

/// In ems.
struct FontMetrics {
    float LineHeight = 1;
    float Baseline = 1;  ///< Below the top of a line. It centres capitals in their line.
};

/// In ems.
struct ShapedGlyph {
    uint32_t Id = 0;
    uint32_t Offset = 0;  ///< Of its character in the text, in bytes.
    float Advance = 0;
    Vector2 Shift;
};

struct GlyphImage {
    Rect Area;  ///< In ems, from the glyph's origin.
    Rect Uv;    ///< In the font's atlas.
};

/// A TrueType face, and the distance fields of those of its glyphs that have been drawn.
class Font : public Asset {
public:
    static constexpr std::string_view DefaultName = "Fonts/Quicksand-Bold";
    static constexpr std::string_view Extension = ".ttf";

    static std::unique_ptr<Font> Load(const AssetFile& file) { return std::make_unique<Font>(file); }

    explicit Font(const AssetFile& file);
    ~Font() override;

    const FontMetrics& Metrics() const { return _metrics; }

    /// Turns UTF-8 into kerned glyphs, from left to right. Bytes that are no UTF-8 become the replacement character.
    void Shape(std::string_view text, std::vector<ShapedGlyph>& glyphs);

    const GlyphImage& ImageOf(uint32_t glyph);
    /// Of every glyph drawn so far.
    const std::unordered_map<uint32_t, GlyphImage>& Images() const { return _images; }
    /// Makes the image of each glyph of the text that has none yet, so that showing the text later makes none.
    void Prepare(std::string_view text);
    /// The distance fields of the glyphs drawn so far, in red, where the `Uv` of their images say.
    const PixelBuffer& Atlas();

private:
    struct Face;

    GlyphImage Render(uint32_t glyph);

    std::unique_ptr<Face> _face;
    FontMetrics _metrics;
    std::unordered_map<uint32_t, GlyphImage> _images;
    ShelfPacker _packer;
    PixelBuffer _atlas;  ///< Empty until a glyph is drawn.
};

}
