#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace Corvantis {

/// A sprite in its object's x-y plane, upright for a camera that looks along its z. Without a material of its own it
/// takes "Materials/Sprite".
class SpriteRenderer : public Renderer {
public:
    Ref<Corvantis::Sprite> Sprite;
    Corvantis::Color Color = Corvantis::Color::White;
    bool FlipX = false, FlipY = false;
    /// In units, in place of the sprite's own. With it, a material that draws its own shape needs no sprite.
    std::optional<Vector2> Size;

    static void Describe(TypeBuilder<SpriteRenderer>& type);

private:
    void Awake() override;
    Bounds LocalBounds() const override;
    void Submit(DrawList& list, const Camera& camera) override;

    /// Its size is negative where it is flipped.
    Rect Area() const;
};

}
