/*
 * Draws a flat picture by stretching a shared quad over a rectangle. Area derives that rectangle
 * for the bounds and for the draw call alike, so the two agree.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/Graphics.h"

namespace Corvantis {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("Sprite", &SpriteRenderer::Sprite)
        .Field("Color", &SpriteRenderer::Color)
        .Field("FlipX", &SpriteRenderer::FlipX)
        .Field("FlipY", &SpriteRenderer::FlipY)
        .Field("Size", &SpriteRenderer::Size);
}

void SpriteRenderer::Awake() {
    if (Materials.empty()) Materials = {Assets::Find<Material>("Materials/Sprite")};
}

Rect SpriteRenderer::Area() const {
    const Vector2 own = Sprite ? Vector2(Sprite->Size()) / Sprite->PixelsPerUnit : Vector2();
    // A sprite of 200 by 100 pixels at 100 pixels per unit is 2 by 1. With FlipX the width is -2,
    // and a pivot of 0.5 puts the start at x = 1, so the area runs from 1 to -1 about the same
    // pivot.
    const Vector2 size = Size.value_or(own) * Vector2(FlipX ? -1 : 1, FlipY ? -1 : 1);
    return {-size * (Sprite ? Sprite->Pivot : Vector2(0.5f)), size};
}

Bounds SpriteRenderer::LocalBounds() const {
    const Rect area = Area();
    return Bounds::FromSize({area.Center(), 0}, {glm::abs(area.Size), 0});
}

void SpriteRenderer::Submit(DrawList& list, const Camera&) {
    Mesh& quad = Graphics::Quad();
    std::optional<Drawable> drawable = DrawableFor(0, quad, quad.Submesh(0));
    if (!drawable || Color.a <= 0 || !(Sprite || Size)) return;
    drawable->Texture = Sprite.Get();
    const Rect area = Area();
    list.Add(*drawable, Host().LocalToWorld() * ComposeMatrix({area.Center(), 0}, {}, {area.Size, 1}), Color);
}

}
