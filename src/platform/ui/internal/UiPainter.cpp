/*
 * Turns the shapes of many graphics into one mesh whose indices are split into batches by texture.
 * The calls go in order: Clear, then for each graphic BeginGraphic, a fill and its shapes, then
 * Finish, and only then Submit. Colour and fill settings live in the pattern vertex that new
 * corners are copied from, so each affects only the shapes added after it.
 */
#include "platform/ui/internal/UiPainter.h"

#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/text/DistanceField.h"
#include "platform/text/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/internal/SpriteAtlas.h"

namespace Corvantis {
namespace {

constexpr Rect WholeTexture{{0, 0}, {1, 1}};
/// Of the distance field's range. The rest is needed to smooth the edge.
constexpr float LargestSwell = 0.85f;

}

void UiPainter::Clear() {
    _mesh.Clear();
    // Use looks at the last batch without checking that there is one, so a first batch, starting
    // at index 0, must exist before any shape.
    _batches.assign(1, {});
}

void UiPainter::BeginGraphic(const Graphic& graphic, const Matrix4& transform, float alpha) {
    _transform = transform;
    _tint = graphic.Tint().WithAlpha(graphic.Tint().a * alpha);
    _pattern.Custom.z = graphic.Additive;
    // Has to follow the tint, which SetColor multiplies in.
    SetColor(graphic.Color);
}

void UiPainter::SetColor(Color color) {
    _pattern.Color = Color32::From(color * _tint);
}

void UiPainter::UseSprite(Ref<Sprite> sprite) {
    if (!sprite) return UseTexture(nullptr);
    const SpriteAtlas::Entry& entry = Service<SpriteAtlas>().Find(*sprite);
    // A sprite that has no place in the atlas is drawn from its own texture, which may cost a
    // batch.
    entry.Page ? Use(Source::Picture, entry.Page, entry.Uv) : UseTexture(sprite);
}

void UiPainter::UseTexture(Ref<Texture> texture) {
    Use(texture ? Source::Picture : Source::Plain, texture.Get(), WholeTexture);
}

void UiPainter::UseFont(Font& font, float swell) {
    _font = &font;
    // The threshold falls as the glyph grows: no swell gives 0.5, half the range gives 0.25, and
    // the cap of 0.85 gives 0.075.
    _pattern.Custom.y = 0.5f - 0.5f * std::min(swell / DistanceField::Range, LargestSwell);
}

void UiPainter::Use(Source source, Texture* texture, const Rect& uvArea) {
    _pattern.Custom.x = static_cast<float>(source);
    _uvArea = uvArea;
    // Plain colour needs no texture, so it joins whatever batch is open, and a batch without a
    // texture takes the first that comes. Plain, A, plain, B thus makes two batches, split where B
    // begins.
    if (!texture) return;
    if (const Texture* bound = _batches.back().Picture; bound && bound != texture) {
        _batches.push_back({{static_cast<uint32_t>(_mesh.Indices.size())}});
    }
    _batches.back().Picture = texture;
}

void UiPainter::Quad(const Rect& rect, const Rect& uv) {
    if (_pattern.Color.a == 0) return;
    // The corners are filled in where they lie, as the interface makes hundreds a frame: the mesh grows once for each
    // quad, not once for each corner and index.
    constexpr Vector2 Corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    std::vector<Vertex>& vertices = _mesh.Vertices;
    std::vector<uint32_t>& indices = _mesh.Indices;
    const auto first = static_cast<uint32_t>(vertices.size());
    // The copies bring colour and source along, so Place has only the position and texture
    // coordinates left to set.
    vertices.resize(first + 4, _pattern);
    for (uint32_t i = 0; i < 4; ++i) {
        Place(vertices[first + i], rect.Min + rect.Size * Corners[i], uv.Min + uv.Size * Corners[i]);
    }
    const size_t at = indices.size();
    indices.resize(at + 6);
    uint32_t* const index = &indices[at];
    index[0] = first;
    index[1] = first + 1;
    index[2] = first + 2;
    index[3] = first;
    index[4] = first + 2;
    index[5] = first + 3;
}

// Needs an earlier UseFont. The page is chosen again for each glyph, since glyphs of one font can
// lie on different pages. A glyph without an image adds nothing.
void UiPainter::Glyph(const Rect& rect, uint32_t glyph) {
    const SpriteAtlas::Entry& entry = Service<SpriteAtlas>().Find(*_font, glyph);
    if (!entry.Page) return;
    Use(Source::Glyph, entry.Page, entry.Uv);
    Quad(rect, WholeTexture);
}

void UiPainter::Fan(const Rect& rect, std::span<const Vector2> points) {
    const auto first = static_cast<uint32_t>(_mesh.Vertices.size());
    for (const Vector2& point : points)
        Place(_mesh.Vertices.emplace_back(_pattern), rect.Min + rect.Size * point, point);
    // Each point after the second closes one triangle, so five points give three, and fewer than
    // three points give none.
    for (uint32_t i = 2; i < points.size(); ++i) {
        _mesh.Indices.insert(_mesh.Indices.end(), {first, first + i - 1, first + i});
    }
}

void UiPainter::Finish(bool isCulled) {
    isCulled ? _mesh.Apply() : _mesh.ApplyUnmeasured();
    auto end = static_cast<uint32_t>(_mesh.Indices.size());
    // Goes backwards, since each batch ends where the next begins. Starts of 0, 6 and 18 with 30
    // indices give, from the last, counts of 12, 12 and 6.
    for (size_t i = _batches.size(); i-- > 0;) {
        IndexRange& range = _batches[i].Range;
        range.Count = std::exchange(end, range.First) - range.First;
    }
}

void UiPainter::Submit(DrawList& list, const Matrix4& transform) {
    for (size_t i = 0; i < _batches.size(); ++i) {
        // A batch can be empty, for instance when a texture was set but only transparent quads
        // followed.
        if (_batches[i].Range.Count == 0) continue;
        if (!_material) _material = Assets::Load<Material>("Materials/Interface");
        list.Add({&_mesh, _batches[i].Range, _material.Get(), _batches[i].Picture}, transform);
    }
}

}
