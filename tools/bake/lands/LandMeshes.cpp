/*
 * Builds the surfaces of a land's sea, lava and trails. Sea and lava are level rectangles, laid
 * over the land only where HasLiquid finds the right liquid, and the sea is sorted into pieces by
 * place. A trail takes its shape from the game's path mesher and is copied quad by quad. All of
 * them go through AddQuad, which makes the triangles.
 */
#include "bake/lands/LandMeshes.h"

#include "world/liquids/LiquidManager.h"

namespace Corvantis::Bake {

namespace {

constexpr float LiquidLevel = Liquids::LiquidManager::LiquidLevel;

/// The corners run clockwise, seen from above.
void AddQuad(Surface& surface, std::array<Corner, 4> corners) {
    // Replaces whatever normal a corner had, so a trail on a slope is lit as if it were level.
    for (Corner& corner : corners) corner.Normal = Direction::Up;
    surface.push_back({{corners[0], corners[1], corners[2]}, "Unlit"});
    surface.push_back({{corners[0], corners[2], corners[3]}, "Unlit"});
}

void AddPatch(Surface& surface, Vector2 min, Vector2 max, float height) {
    AddQuad(surface, {{{OnGround(min, height)},
                       {OnGround({min.x, max.y}, height)},
                       {OnGround(max, height)},
                       {OnGround({max.x, min.y}, height)}}});
}

/// Whether a vertex of the ground within the square lies under that liquid.
bool HasLiquid(const Landscape& land, Vector2 min, int32_t side, bool lava) {
    // Both ends count, so a side of 4 tests 5 by 5 vertices, and one on a shared border counts for
    // both squares.
    for (int32_t row = 0; row <= side; ++row) {
        for (int32_t column = 0; column <= side; ++column) {
            const Vector2 point = min + Vector2(column, row);
            if (land.DepthAt(point) >= 0 && land.IsLavaAt(point) == lava) return true;
        }
    }
    return false;
}

}

std::vector<Surface> BuildSea(const Landscape& land) {
    constexpr int32_t PatchSize = 4;
    constexpr float Offing[] = {12, 30, 55, 90, 150, 400};
    // Of the land, each way. What lies beyond it joins the piece of the land's edge that it borders.
    constexpr float PieceSize = 32;
    std::vector<float> lines;
    for (int32_t at = 0; at <= land.Size(); at += PatchSize) lines.push_back(at - land.HalfSize());
    for (const float beyond : Offing) lines.insert(lines.end(), {-land.HalfSize() - beyond, land.HalfSize() + beyond});
    // The same lines serve both axes. With a half size of 64 they run from -64 to 64 in steps of
    // 4, then lie at 76, 94, 119, 154, 214 and 464, and likewise on the negative side.
    std::ranges::sort(lines);

    // A size of 128 makes 4 pieces, and one more on each side takes what lies beyond, so there are
    // 6 each way.
    const int32_t pieces = static_cast<int32_t>(std::ceil(static_cast<float>(land.Size()) / PieceSize)) + 2;
    std::vector<Surface> sea(static_cast<size_t>(pieces * pieces));
    const auto pieceAt = [&](float at) {
        // With a half size of 64, -60 falls into piece 1 and 60 into piece 4, while -70 gives 0
        // and 70 gives 5. Clamping gathers all that is farther out in these outer two.
        return Clamp(static_cast<int32_t>(std::floor((at + land.HalfSize()) / PieceSize)) + 1, 0, pieces - 1);
    };
    for (size_t row = 0; row + 1 < lines.size(); ++row) {
        for (size_t column = 0; column + 1 < lines.size(); ++column) {
            const Vector2 min(lines[column], lines[row]), max(lines[column + 1], lines[row + 1]);
            // The steps beyond the land are 12 units or wider, so they differ from a patch. Such
            // cells are laid without asking the land for its depth.
            const bool isOffshore = max - min != Vector2(PatchSize);
            if (!isOffshore && !HasLiquid(land, min, PatchSize, false)) continue;
            const Vector2 centre = (min + max) * 0.5f;
            AddPatch(sea[static_cast<size_t>(pieceAt(centre.y) * pieces + pieceAt(centre.x))], min, max, LiquidLevel);
        }
    }
    // Pieces wholly over dry land or lava are empty. Once they are gone, an index no longer tells
    // a piece's place.
    std::erase_if(sea, [](const Surface& piece) { return piece.empty(); });
    return sea;
}

Surface BuildLava(const Landscape& land) {
    // Where the sea reaches under it, both eyes and rays from above must meet the lava first.
    constexpr float Lift = 0.02f;
    Surface lava;
    for (int32_t row = 0; row < land.Size(); ++row) {
        for (int32_t column = 0; column < land.Size(); ++column) {
            const Vector2 min = Vector2(column, row) - land.HalfSize();
            if (HasLiquid(land, min, 1, true)) AddPatch(lava, min, min + 1.0f, LiquidLevel + Lift);
        }
    }
    return lava;
}

Surface BuildTrail(const Landscape& land, std::span<const Vector3> path, const Paths::PathStripSettings& settings) {
    const Paths::PathStrip strip =
        Paths::BuildPathStrip(path, false, Paths::Path::DefaultResolution, settings, [&](Vector3 point) {
            return SurfaceAt(land, {point.x, point.z}).y;
        });
    Surface trail;
    for (const std::array<uint32_t, 4>& quad : strip.Quads) {
        std::array<Corner, 4> corners;
        std::ranges::transform(quad, corners.begin(), [&](uint32_t index) {
            const Paths::PathMeshVertex& vertex = strip.Vertices[index];
            // The strip's alpha travels in the vertex colour, over white.
            return Corner{vertex.Position, vertex.Uv, {}, Color::White.WithAlpha(vertex.Alpha)};
        });
        AddQuad(trail, corners);
    }
    return trail;
}

Vector3 SurfaceAt(const Landscape& land, Vector2 point) {
    return OnGround(point, std::max(land.HeightAt(point), LiquidLevel));
}

}
