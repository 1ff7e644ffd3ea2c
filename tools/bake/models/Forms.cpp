/*
 * Builds simple solids as loose triangles with positions and texture coordinates. Most forms lay
 * out rows of corners and let Loft join them, so the rows of one form need equal lengths and their
 * order decides which way the skin faces. Extrusion adds caps cut by Triangulate, and Box is an
 * extrusion too. Rows may shrink to a point or coincide, because AddTriangle drops the triangles
 * that this flattens.
 */
#include "bake/models/Forms.h"

#include <numeric>
#include <stdexcept>

#include "platform/math/Quaternion.h"

namespace Corvantis::Bake::Forms {

namespace {

using Row = std::vector<Corner>;

float Fraction(size_t index, size_t whole) {
    return static_cast<float>(index) / static_cast<float>(whole);
}

void AddTriangle(Surface& surface, const Corner& a, const Corner& b, const Corner& c) {
    const Triangle triangle{{a, b, c}};
    if (LengthSquared(triangle.Facing()) > 1e-13f) surface.push_back(triangle);
}

/// Stretches a skin from each row to the next.
Surface Loft(const std::vector<Row>& rows) {
    Surface surface;
    for (size_t r = 0; r + 1 < rows.size(); ++r) {
        const Row &low = rows[r], &high = rows[r + 1];
        for (size_t i = 0; i + 1 < low.size(); ++i) {
            // Two triangles fill each gap and share the diagonal from high[i] to low[i + 1].
            // Swapping the rows would turn the skin inside out.
            AddTriangle(surface, low[i], high[i], low[i + 1]);
            AddTriangle(surface, low[i + 1], high[i], high[i + 1]);
        }
    }
    return surface;
}

/// A closed row about the frame's y. Without an offset, which counts in sides, a flat side faces along each of ±x.
Row Circle(Vector3 centre, Quaternion frame, float radius, int sides, float along, float offset = 0) {
    Row row;
    for (int i = 0; i <= sides; ++i) {
        // The last corner takes the first one's angle exactly, so the ring closes without a gap,
        // but its texture coordinate is 1 instead of 0. Four sides put corners at 45, 135, 225,
        // 315 and again 45 degrees.
        const float angle = 2 * Pi * (static_cast<float>(i % sides) + 0.5f + offset) / static_cast<float>(sides);
        const Vector3 out = frame * Vector3(std::cos(angle), 0, std::sin(angle));
        row.push_back({centre + out * std::max(radius, 0.0f), {Fraction(i, sides), along}});
    }
    return row;
}

// Averages the directions into and out of a point. At either end the missing neighbour is the
// point itself, so one of the differences is zero.
Vector3 Heading(std::span<const Vector4> path, size_t i) {
    const Vector3 before = path[i == 0 ? 0 : i - 1], here = path[i], after = path[std::min(i + 1, path.size() - 1)];
    return Normalized(Normalized(here - before) + Normalized(after - here));
}

// Twice the signed area of the triangle, positive if it runs anticlockwise: (0, 0), (1, 0), (0, 1)
// gives 1.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Clips the ears of an anticlockwise outline.
std::vector<std::array<size_t, 3>> Triangulate(const std::vector<Vector2>& outline) {
    // Holds the corners not yet cut off, as indices into the outline. A square loses corner 1 as
    // ear 0, 1, 2, then corner 3 as ear 2, 3, 0, which leaves two corners and ends the loop.
    std::vector<size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<size_t, 3>> triangles;
    for (size_t i = 0, misses = 0; left.size() >= 3; ++i) {
        const size_t count = left.size();
        const std::array ear{left[i % count], left[(i + 1) % count], left[(i + 2) % count]};
        const Vector2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        const auto inside = [&](size_t other) {
            const Vector2 p = outline[other];
            return std::ranges::count(ear, other) == 0 && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
                   Turn(c, a, p) >= 0;
        };
        // The slight tolerance lets corners on a straight edge be clipped too, instead of being
        // left over. An ear is refused if another remaining corner lies in it or on its border.
        if (Turn(a, b, c) > -1e-7f && std::ranges::none_of(left, inside)) {
            triangles.push_back(ear);
            std::erase(left, ear[1]);
            misses = 0;
        } else if (++misses > count) {
            throw std::runtime_error("the outline crosses itself");
        }
    }
    return triangles;
}

/// The corner of an anticlockwise outline whose edges have all moved inwards.
Vector2 Inset(const std::vector<Vector2>& outline, size_t i, float distance) {
    const size_t count = outline.size();
    const Vector2 in = Normalized(outline[i] - outline[(i + count - 1) % count]);
    const Vector2 out = Normalized(outline[(i + 1) % count] - outline[i]);
    // Makes both edges move by the full distance: a right angle at the origin with edges along +x
    // and +y moves to (distance, distance). The floor of 0.5 keeps sharp corners from shooting
    // off, so none moves more than twice the distance.
    const Vector2 mitre = (in + out) / std::max(1 + Dot(in, out), 0.5f);
    return outline[i] + Vector2(-mitre.y, mitre.x) * distance;
}

}

Surface Blob(Vector3 radii, int sides, int rings) {
    std::vector<Row> rows;
    for (int ring = 0; ring <= rings; ++ring) {
        const float latitude = Pi * Fraction(ring, rings);
        const float height = -std::cos(latitude);
        // The sine of Pi is not quite zero in floats, so the poles are set to exactly 0.
        const float radius = ring % rings == 0 ? 0 : std::sin(latitude);
        // The offset grows by half a side per ring instead of alternating, because Loft's
        // diagonals lean one way. Each upper corner then sits midway between the two lower ones
        // that it joins.
        rows.push_back(Circle({0, height, 0}, {}, radius, sides, height / 2 + 0.5f, static_cast<float>(ring) / 2));
    }
    Surface surface = Loft(rows);
    Transform(surface, ComposeMatrix({}, {}, radii));
    return surface;
}

// The bevel cuts the four edges along z in the outline, and Extrusion cuts those around the two
// faces. It must stay below half of each side, or corners pass one another.
Surface Box(Vector3 size, float bevel) {
    const float x = size.x / 2, y = size.y / 2, b = bevel;
    if (bevel <= 0) return Extrusion(std::vector<Vector2>{{-x, -y}, {x, -y}, {x, y}, {-x, y}}, size.z, 0);
    const std::vector<Vector2> outline{{b - x, -y}, {x - b, -y}, {x, b - y},  {x, y - b},
                                       {x - b, y},  {b - x, y},  {-x, y - b}, {-x, b - y}};
    return Extrusion(outline, size.z, bevel);
}

Surface Lathe(std::span<const Vector2> profile, int sides) {
    std::vector<Row> rows;
    for (size_t i = 0; i < profile.size(); ++i) {
        rows.push_back(Circle({0, profile[i].y, 0}, {}, profile[i].x, sides, Fraction(i, profile.size() - 1)));
    }
    return Loft(rows);
}

Surface Tube(std::span<const Vector4> path, int sides) {
    // A ring without radius at each end closes the tube with a flat cap. The path must not be
    // empty.
    std::vector<Row> rows{Circle(path.front(), {}, 0, sides, 0)};
    Quaternion frame;
    for (size_t i = 0; i < path.size(); ++i) {
        // Turns the previous frame just enough to follow the new heading, so the rings do not
        // twist against each other as they would if each frame were made afresh.
        frame = FromToRotation(frame * Direction::Up, Heading(path, i)) * frame;
        rows.push_back(Circle(path[i], frame, path[i].w, sides, Fraction(i, path.size() - 1)));
    }
    rows.push_back(Circle(path.back(), {}, 0, sides, 1));
    return Loft(rows);
}

Surface Leaf(std::span<const Vector4> path, float fold) {
    std::vector<Row> rows;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vector3 spine = path[i];
        const float along = Fraction(i, path.size() - 1), halfWidth = std::max(path[i].w, 0.0f);
        const Vector3 across = Direction::Right * halfWidth;
        // The drop scales with the width: half a width of 0.5 and a fold of 0.4 lower the edges by
        // 0.2 where the path runs square to x.
        const Vector3 drop = Cross(across, Heading(path, i)) * fold;
        Row& row = rows.emplace_back(Row{{spine - across + drop, {0, along}}, {spine + across + drop, {1, along}}});
        // Only a fold needs a corner on the spine. The fold is the same for the whole leaf, so the
        // rows stay equally long.
        if (fold != 0) row.insert(row.begin() + 1, {spine, {0.5f, along}});
    }
    Surface surface = Loft(rows);
    // Walks a copy, since adding to the surface would invalidate the loop. Swapping two corners
    // makes each copy face the other way.
    for (Triangle back : Surface(surface)) {
        std::swap(back.Corners[1], back.Corners[2]);
        surface.push_back(back);
    }
    return surface;
}

Surface Extrusion(std::span<const Vector2> points, float depth, float bevel) {
    std::vector<Vector2> outline(points.begin(), points.end());
    float area = 0;
    Vector2 low = outline[0], high = outline[0];
    for (size_t i = 0; i < outline.size(); ++i) {
        area += Turn({}, outline[i], outline[(i + 1) % outline.size()]);
        low = glm::min(low, outline[i]);
        high = glm::max(high, outline[i]);
    }
    // Inset and Triangulate both expect an anticlockwise outline, and a negative area means that
    // this one runs clockwise.
    if (area < 0) std::ranges::reverse(outline);

    const auto layer = [&](float z, float inset) {
        Row row;
        for (size_t i = 0; i <= outline.size(); ++i) {
            const Vector2 p = Inset(outline, i % outline.size(), inset);
            // Texture coordinates are measured against the bounds of the outline before any inset,
            // so bevelled faces do not stretch the texture.
            row.push_back({{p, z}, {InverseLerp(low.x, high.x, p.x), InverseLerp(low.y, high.y, p.y)}});
        }
        return row;
    };
    const float z = depth / 2;
    // A depth of 2 and a bevel of 0.1 put the layers at 1, 0.9, -0.9 and -1. Without a bevel the
    // outer pairs coincide, and the flat triangles between them are dropped.
    const std::vector rows{layer(z, bevel), layer(z - bevel, 0), layer(bevel - z, 0), layer(-z, bevel)};
    Surface surface = Loft(rows);
    // The indices of the uninset outline fit the rows as well, as these keep its order. The back
    // cap swaps two corners to face away from the front.
    for (const auto [a, b, c] : Triangulate(outline)) {
        AddTriangle(surface, rows.front()[a], rows.front()[b], rows.front()[c]);
        AddTriangle(surface, rows.back()[a], rows.back()[c], rows.back()[b]);
    }
    return surface;
}

}
