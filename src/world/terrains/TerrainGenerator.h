/*
 * Declares data holders for terrain and pathing tools, with ForAuthoring as a common base and
 * defaults set in place. The settings are an asset, while SizePathingToTerrain is a component that
 * refers to a graph and a terrain.
 */
#pragma once

#include "platform/navigation/NavigationGraph.h"
#include "platform/terrain/Terrain.h"
#include "world/generators/Generator.h"

// These only carry data for authoring tools. Nothing in the game reads them.

namespace Corvantis::Terrains {

class TerrainGenerator : public Generators::Generator, public ForAuthoring {
public:
    static constexpr float Floor = -1;
};

class TerrainGeneratorSettings : public Asset, public ForAuthoring {
public:
    bool ComputeShadows = true;
    int32_t ShadowLayerIndex = 2;
    float ShadowStrength = 1;
    Curve AlphaForShadowerDistance;
    LayerMask ShadowerLayerMask;
    float ShadowerDistanceMax = 1;
    int32_t ShadowerDistanceCheckSteps = 36;
    float ShadowElevationOffset = 1;
    float ShadowInsideShadowerRadius = 0.5f;

    static void Describe(TypeBuilder<TerrainGeneratorSettings>& type);
};

}

namespace Corvantis::Pathfinding {

class SizePathingToTerrain : public Component, public ForAuthoring {
public:
    bool AutoResize = true;
    Ref<NavigationGraph> Graph;
    // The type is written with its namespace because the member has the same name, which would
    // otherwise give Terrain two meanings inside the class.
    Ref<Corvantis::Terrain> Terrain;

    static void Describe(TypeBuilder<SizePathingToTerrain>& type);
};

}
