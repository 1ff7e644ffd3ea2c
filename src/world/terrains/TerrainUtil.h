#pragma once

#include <optional>

#include "platform/terrain/Terrain.h"

/// How the game samples the ground's shape and cover. A terrain that is left out is the one under the position, or
/// the first active one where there is no position. Without any terrain the answers are zero or none.
namespace Corvantis::Terrains::TerrainUtil {

/// The first terrain, unless a later one holds the point.
Ref<Terrain> GetActiveAt(Vector3 position);
Bounds GetWorldBounds(Ref<Terrain> terrain = {});

/// In world units.
float GetElevationAt(Vector3 position, Ref<Terrain> terrain = {});
/// In degrees; 0 beyond the rim.
float GetSteepnessAt(Vector3 position, Ref<Terrain> terrain = {});
/// The position as shares of the terrain's width and length; none beyond the rim.
std::optional<Vector2> TryGetDataPoint(Vector3 position, Ref<Terrain> terrain = {});

Ref<Texture> GetTextureLayer(int32_t index, Ref<Terrain> terrain = {});
/// A layer's weight, 0..1, blended between texels.
float GetTextureAlphaAt(Vector3 position, int32_t index, Ref<Terrain> terrain = {});
/// In texels, whole at their centres.
std::optional<Vector2> TryGetAlphamapPoint(Vector3 position, Ref<Terrain> terrain = {});
std::optional<Vector2> TryGetAlphamapPointClamped(Vector3 position, Ref<Terrain> terrain = {});
/// A layer's weight in the nearest texel.
float GetTextureAlphaAtDataPoint(Vector2 point, int32_t index, Ref<Terrain> terrain = {});
/// Throws for a layer that the data lacks.
float GetTextureAlphaAtDataPoint(const TerrainData& data, Vector2 point, int32_t index);

}
