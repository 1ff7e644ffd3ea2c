#pragma once

#include <span>

#include "platform/render/Mesh.h"

namespace Corvantis {

class DrawList;
class Font;
class Graphic;
class Material;
class Sprite;
class Texture;

/// Gathers graphics into one mesh. Text, plain colour and the sprites of the atlas share a draw call; only another
/// texture, or a page of the atlas after another, starts a new one.
class UiPainter {
public:
    /// Keeps the memory.
    void Clear();
    /// The transform leads from the graphic's space to the mesh's; the alpha is that of its canvas groups.
    void BeginGraphic(const Graphic& graphic, const Matrix4& transform, float alpha);
    /// The bounds are measured only for a mesh that cameras cull, as a world canvas's is.
    void Finish(bool isCulled = true);

    /// In place of the graphic's own.
    void SetColor(Color color);
    // What the shapes that follow are filled with. Without a sprite or texture it is plain colour.
    void UseSprite(Ref<Sprite> sprite);
    void UseTexture(Ref<Texture> texture);
    /// For the glyphs that follow, which grow by `swell` ems all round.
    void UseFont(Font& font, float swell);

    void Quad(const Rect& rect, const Rect& uv);
    /// The image of one of the font's glyphs, over the rectangle that it fills.
    void Glyph(const Rect& rect, uint32_t glyph);
    /// Triangles from the first point to each pair of the others. The points are fractions of the rectangle.
    void Fan(const Rect& rect, std::span<const Vector2> points);

    const Bounds& MeshBounds() const { return _mesh.LocalBounds(); }
    void Submit(DrawList& list, const Matrix4& transform);

private:
    /// The shader knows these by their numbers.
    enum class Source { Plain, Picture, Glyph };

    struct Batch {
        IndexRange Range;
        Texture* Picture = nullptr;
    };

    void Use(Source source, Texture* texture, const Rect& uvArea);
    /// Of a vertex that starts as the pattern. In the header, so that the corners inline it.
    void Place(Vertex& vertex, Vector2 position, Vector2 uv) const {
        vertex.Position = _transform[0] * position.x + _transform[1] * position.y + _transform[3];
        vertex.Uv = _uvArea.Min + _uvArea.Size * uv;
    }

    Mesh _mesh;
    std::vector<Batch> _batches;
    Ref<Material> _material;
    Font* _font = nullptr;

    Matrix4 _transform{1};
    Color _tint;
    Vertex _pattern;
    Rect _uvArea;
};

}
