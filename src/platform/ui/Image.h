#pragma once

#include "platform/ui/Graphic.h"

namespace Corvantis {

class Sprite;
class Texture;

enum class FillMethod {
    Horizontal,  ///< From the left.
    Vertical,    ///< From the bottom.
    Radial       ///< Clockwise from the top.
};

/// A sprite, or without one a plain rectangle. A sprite with a border is sliced: its corners keep their shape.
class Image : public Graphic {
public:
    Ref<Corvantis::Sprite> Sprite;
    bool PreserveAspect = false;
    float BorderScale = 1;  ///< Interface units for each pixel of the sprite's border.
    FillMethod Fill = FillMethod::Horizontal;
    float FillAmount = 1;  ///< The part that shows, 0..1.

    static void Describe(TypeBuilder<Image>& type);

    void Paint(UiPainter& painter, const Rect& rect) override;
};

/// A texture as it is, such as a camera's picture or a video. Each one costs a draw call.
class RawImage : public Graphic {
public:
    Ref<Corvantis::Texture> Texture;  ///< Unset: plain colour.
    float CornerRadius = 0;

    static void Describe(TypeBuilder<RawImage>& type);

    void Paint(UiPainter& painter, const Rect& rect) override;
};

}
