/*
 * Samples terrain by turning a world position into shares of the terrain's size and, for the
 * cover, on into alphamap texels. The public functions that take a terrain reference settle it
 * through Choose first, which yields a terrain with data or none; after that check the rest can
 * read Data directly. Lookups by position end in GetActiveAt, lookups without one in the active
 * terrain.
 */
#include "world/terrains/TerrainUtil.h"

namespace Corvantis::Terrains::TerrainUtil {
namespace {

/// None for a terrain without data.
Ref<Terrain> Choose(Ref<Terrain> given, std::optional<Vector3> position = {}) {
    // A given terrain wins even when the position lies outside it. If it has no data the result is
    // none, without falling back to another.
    const Ref<Terrain> terrain = given ? given : position ? GetActiveAt(*position) : Terrain::Active();
    return terrain && terrain->Data ? terrain : nullptr;
}

bool HasLayer(Ref<Terrain> terrain, int32_t index) {
    return terrain && index >= 0 && index < terrain->Data->AlphamapLayers();
}

Vector2 SharesOf(const Terrain& terrain, Vector3 position) {
    // Only the object's position is taken off, not a rotation or scale. At x = 150, a terrain that
    // stands at x = 100 and is 200 wide gives 50 / 200 = 0.25. The second share comes from z.
    const Vector3 local = position - terrain.Host().Position();
    return {local.x / terrain.Data->Size.x, local.z / terrain.Data->Size.z};
}

Vector2 TexelOf(const Terrain& terrain, Vector3 position) {
    // The half texel puts whole numbers at texel centres: a share of 0.25 on 512 texels gives
    // 127.5, midway between texels 127 and 128.
    return SharesOf(terrain, position) * Vector2(terrain.Data->Alphamap.Size()) - 0.5f;
}

}

Ref<Terrain> GetActiveAt(Vector3 position) {
    const std::span<const Ref<Terrain>> terrains = Terrain::ActiveTerrains();
    if (terrains.empty()) return {};
    // The first terrain is not tested, as it is the answer anyway when no other matches. Where it
    // overlaps a later one, the later one wins.
    for (const Ref<Terrain> terrain : terrains.subspan(1)) {
        if (terrain->Data && GetWorldBounds(terrain).Contains(position)) return terrain;
    }
    return terrains.front();
}

Bounds GetWorldBounds(Ref<Terrain> terrain) {
    terrain = Choose(terrain);
    if (!terrain) return {};
    const Bounds& local = terrain->Data->LocalBounds();
    return {local.Center + terrain->Host().Position(), local.Extents};
}

float GetElevationAt(Vector3 position, Ref<Terrain> terrain) {
    terrain = Choose(terrain, position);
    return terrain ? terrain->Host().Position().y + terrain->SampleHeight(position) : 0;
}

float GetSteepnessAt(Vector3 position, Ref<Terrain> terrain) {
    terrain = Choose(terrain, position);
    const std::optional<Vector2> point = TryGetDataPoint(position, terrain);
    // Both are tested because TryGetDataPoint looks up a terrain of its own when it is handed
    // none, and so may return a point although the given terrain had no data.
    return terrain && point ? terrain->Data->SteepnessAt(point->x, point->y) : 0;
}

std::optional<Vector2> TryGetDataPoint(Vector3 position, Ref<Terrain> terrain) {
    terrain = Choose(terrain, position);
    if (!terrain) return {};
    const Vector2 point = SharesOf(*terrain, position);
    if (point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1) return point;
    return {};
}

Ref<Texture> GetTextureLayer(int32_t index, Ref<Terrain> terrain) {
    terrain = Choose(terrain);
    return HasLayer(terrain, index) ? terrain->Data->Layers[index].Texture : nullptr;
}

float GetTextureAlphaAt(Vector3 position, int32_t index, Ref<Terrain> terrain) {
    terrain = Choose(terrain, position);
    if (!HasLayer(terrain, index)) return 0;
    const TerrainData& data = *terrain->Data;
    // The result can be dereferenced because HasLayer has already established that there is a
    // terrain with data.
    const Vector2 point = *TryGetAlphamapPointClamped(position, terrain);
    const int32_t column = TruncateToInt(point.x), row = TruncateToInt(point.y);
    // The last column and row have no neighbour to blend with, so the texel's own weight is
    // returned.
    if (column >= data.AlphamapWidth() - 1 || row >= data.AlphamapHeight() - 1)
        return data.WeightAt(column, row, index);

    const auto along = [&](int32_t y) {
        return Lerp(data.WeightAt(column, y, index), data.WeightAt(column + 1, y, index), point.x - column);
    };
    // At (10.25, 4.5), with weights 0 and 1 on row 4 and 1 and 1 on row 5, the rows give 0.25 and
    // 1, and the result is 0.625.
    return Lerp(along(row), along(row + 1), point.y - row);
}

std::optional<Vector2> TryGetAlphamapPoint(Vector3 position, Ref<Terrain> terrain) {
    terrain = Choose(terrain, position);
    if (!terrain) return {};
    const Vector2 point = TexelOf(*terrain, position);
    if (Rect{{}, terrain->Data->Alphamap.Size()}.Contains(point)) return point;
    return {};
}

std::optional<Vector2> TryGetAlphamapPointClamped(Vector3 position, Ref<Terrain> terrain) {
    terrain = Choose(terrain, position);
    if (!terrain) return {};
    // The low rim lies at -0.5 and becomes 0. Positions far outside are drawn to the rim as well
    // instead of giving none.
    return glm::clamp(TexelOf(*terrain, position), Vector2(0), Vector2(terrain->Data->Alphamap.Size() - 1));
}

float GetTextureAlphaAtDataPoint(Vector2 point, int32_t index, Ref<Terrain> terrain) {
    terrain = Choose(terrain);
    return HasLayer(terrain, index) ? GetTextureAlphaAtDataPoint(*terrain->Data, point, index) : 0;
}

float GetTextureAlphaAtDataPoint(const TerrainData& data, Vector2 point, int32_t index) {
    // A share of 1 on 512 texels rounds to 512, one past the end, and is clamped to 511.
    const int32_t column = Clamp(RoundToInt(data.AlphamapWidth() * point.x), 0, data.AlphamapWidth() - 1);
    const int32_t row = Clamp(RoundToInt(data.AlphamapHeight() * point.y), 0, data.AlphamapHeight() - 1);
    return data.WeightAt(column, row, index);
}

}
