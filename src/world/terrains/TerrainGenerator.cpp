/*
 * Registers the fields of the terrain authoring types with the type builder, and does nothing
 * else.
 */
#include "world/terrains/TerrainGenerator.h"

namespace Corvantis::Terrains {

void TerrainGeneratorSettings::Describe(TypeBuilder<TerrainGeneratorSettings>& type) {
    // The builder learns of a field only from its entry here, so a field added to the class needs
    // one too. The text is independent of the member's name: renaming the member alone leaves the
    // described name as it was.
    type.Field("ComputeShadows", &TerrainGeneratorSettings::ComputeShadows)
        .Field("ShadowLayerIndex", &TerrainGeneratorSettings::ShadowLayerIndex)
        .Field("ShadowStrength", &TerrainGeneratorSettings::ShadowStrength)
        .Field("AlphaForShadowerDistance", &TerrainGeneratorSettings::AlphaForShadowerDistance)
        .Field("ShadowerLayerMask", &TerrainGeneratorSettings::ShadowerLayerMask)
        .Field("ShadowerDistanceMax", &TerrainGeneratorSettings::ShadowerDistanceMax)
        .Field("ShadowerDistanceCheckSteps", &TerrainGeneratorSettings::ShadowerDistanceCheckSteps)
        .Field("ShadowElevationOffset", &TerrainGeneratorSettings::ShadowElevationOffset)
        .Field("ShadowInsideShadowerRadius", &TerrainGeneratorSettings::ShadowInsideShadowerRadius);
}

}

namespace Corvantis::Pathfinding {

void SizePathingToTerrain::Describe(TypeBuilder<SizePathingToTerrain>& type) {
    type.Field("AutoResize", &SizePathingToTerrain::AutoResize)
        .Field("Graph", &SizePathingToTerrain::Graph)
        .Field("Terrain", &SizePathingToTerrain::Terrain);
}

}
