/*
 * Draws sprites and plain textures into a rectangle through UiPainter. Image::Paint clamps the
 * fill amount, fits the area to the sprite's shape if asked, and then draws either a fan with
 * PaintRadial or up to nine quads with PaintSliced. RawImage::Paint draws one quad, or a fan if
 * its corners are rounded. Both select their sprite or texture on the painter before they draw a
 * shape.
 */
#include "platform/ui/Image.h"

#include "platform/render/Texture.h"
#include "platform/ui/internal/UiPainter.h"

namespace Corvantis {
namespace {

Rect FittedWithin(const Rect& rect, Vector2 shape) {
    // The tighter side decides: a 50 by 50 shape in a 200 by 100 rectangle is scaled by min(4, 2)
    // = 2, to 100 by 100.
    const Vector2 size = shape * std::min(rect.Size.x / shape.x, rect.Size.y / shape.y);
    return {rect.Center() - size * 0.5f, size};
}

/// The border is left, bottom, right and top, in pixels of the sprite.
void PaintSliced(UiPainter& painter, const Rect& rect, const Rect& shown, Vector2 spriteSize, Vector4 border,
                 float borderScale) {
    const Vector2 low(border.x, border.y), high(border.z, border.w);
    // Corners that do not fit shrink alike both ways, and so stay round.
    const Vector2 room = rect.Size / glm::max(low + high, 1e-3f);
    // Borders of 20 and 20 in a width of 30 give a room of 0.75, which caps the scale. The 1e-3
    // above avoids a division by zero where there is no border.
    const float scale = std::min({borderScale, room.x, room.y});
    const Vector2 lines[] = {rect.Min, rect.Min + low * scale, rect.Max() - high * scale, rect.Max()};
    const Vector2 uvLines[] = {{0, 0}, low / spriteSize, 1.0f - high / spriteSize, {1, 1}};

    // The slices are the crossings of three columns and three rows. Those that show are worked out along each axis
    // once; without a border only the middle one does.
    struct Band {
        float Min, Size, UvMin, UvSize;
    };
    std::array<std::array<Band, 3>, 2> bands;
    std::array<size_t, 2> counts{};
    for (int axis = 0; axis < 2; ++axis) {
        for (int i = 0; i < 3; ++i) {
            const float sliceMin = lines[i][axis], sliceSize = lines[i + 1][axis] - sliceMin;
            const float partSize = std::min(sliceMin + sliceSize, shown.Max()[axis]) - sliceMin;
            // This drops slices beyond the fill and those of no size, which would divide by zero
            // below.
            if (!(partSize > 0)) continue;
            const float uvSize = uvLines[i + 1][axis] - uvLines[i][axis];
            // A slice cut short shows the same share of its texture: 10 units of 40 take a quarter
            // of uvSize, so nothing is squeezed.
            bands[axis][counts[axis]++] = {sliceMin, partSize, uvLines[i][axis], uvSize * partSize / sliceSize};
        }
    }
    for (size_t y = 0; y < counts[1]; ++y) {
        for (size_t x = 0; x < counts[0]; ++x) {
            const Band &across = bands[0][x], &up = bands[1][y];
            painter.Quad({{across.Min, up.Min}, {across.Size, up.Size}},
                         {{across.UvMin, up.UvMin}, {across.UvSize, up.UvSize}});
        }
    }
}

void PaintRadial(UiPainter& painter, const Rect& rect, float amount) {
    const auto onEdge = [](float turns) {
        const Vector2 direction(std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi));
        // Dividing by the larger component pushes the point from the circle out to the edge of the
        // unit square, so 0.125 turns gives the corner (1, 1).
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    // Seven is the centre, the top, four corners and the end. An amount of 0.5 uses five: it
    // passes two corners and ends at (0.5, 0).
    std::array<Vector2, 7> points{Vector2(0.5f), onEdge(0)};
    size_t count = 2;
    for (float corner = 0.125f; corner < amount; corner += 0.25f) points[count++] = onEdge(corner);
    points[count++] = onEdge(amount);
    painter.Fan(rect, std::span(points).first(count));
}

}

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>()
        .Field("Sprite", &Image::Sprite)
        .Field("PreserveAspect", &Image::PreserveAspect)
        .Field("BorderScale", &Image::BorderScale)
        .Field("Fill", &Image::Fill)
        .Field("FillAmount", &Image::FillAmount);
}

void Image::Paint(UiPainter& painter, const Rect& rect) {
    const float amount = Clamp01(FillAmount);
    if (!(amount > 0)) return;
    const Vector2 spriteSize = Sprite ? Vector2(Sprite->Size()) : Vector2(1);
    const Rect area = Sprite && PreserveAspect ? FittedWithin(rect, spriteSize) : rect;
    painter.UseSprite(Sprite);
    // A full radial image goes on to the sliced path, and so keeps its border.
    if (Fill == FillMethod::Radial && amount < 1) return PaintRadial(painter, area, amount);

    Rect shown = area;
    // The comparison serves as the axis: 1 for Vertical, else 0. Radial arrives here with an
    // amount of 1, which changes nothing.
    shown.Size[Fill == FillMethod::Vertical] *= amount;
    PaintSliced(painter, area, shown, spriteSize, Sprite ? Sprite->Border : Vector4(0), BorderScale);
}

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Base<Graphic>().Field("Texture", &RawImage::Texture).Field("CornerRadius", &RawImage::CornerRadius);
}

void RawImage::Paint(UiPainter& painter, const Rect& rect) {
    painter.UseTexture(Texture);
    if (CornerRadius <= 0) return painter.Quad(rect, {{0, 0}, {1, 1}});

    constexpr int PointsPerCorner = 12;
    constexpr Vector2 Corners[] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
    // Round the rectangle clockwise from the top of its right side, on a circle of radius 1.
    static const auto circle = [] {
        std::array<Vector2, 4 * PointsPerCorner> turns;
        for (int i = 0; i < std::ssize(turns); ++i) {
            // Neighbouring corners share an angle: points 11 and 12 both come to 11 / 11 of a
            // quarter turn. The straight sides run between such pairs.
            const float angle = static_cast<float>(i - i / PointsPerCorner) / (PointsPerCorner - 1) * Pi / 2;
            turns[i] = {std::sin(angle), std::cos(angle)};
        }
        return turns;
    }();
    // The radius becomes a fraction of each side: 80 in a 200 by 100 rectangle is capped at 50,
    // giving (0.25, 0.5).
    const Vector2 radius = std::min({CornerRadius, rect.Size.x / 2, rect.Size.y / 2}) / rect.Size;
    std::array<Vector2, 4 * PointsPerCorner> points;
    for (int i = 0; i < std::ssize(points); ++i) {
        // The mix yields the centre of the corner's circle, so Corners must keep the same
        // clockwise order as the angles.
        points[i] = glm::mix(radius, 1.0f - radius, Corners[i / PointsPerCorner]) + radius * circle[i];
    }
    painter.Fan(rect, points);
}

}
