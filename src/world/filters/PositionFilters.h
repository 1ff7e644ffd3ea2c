#pragma once

#include "characters/quorvel/Element.h"
#include "platform/terrain/TerrainData.h"
#include "world/filters/PositionFilter.h"
#include "world/liquids/LiquidManager.h"

// A fall-off curve runs from 0 to 1 over its criterion's range, unless noted otherwise.

namespace Corvantis::Filters {

/// By pollution, then elevation, then liquid. A criterion that answers with its curve is the last to be tested.
class EnvironmentFilter : public PositionFilter {
public:
    bool FilterByPollution = true;
    Creatures::Element Element = Creatures::Element::None;
    Vector2 SpawnableRange{0, 1};
    bool UseFalloffCurve = false;
    Curve FalloffCurve;  ///< Of the pollution itself.
    bool FilterByElevation = false;
    Vector2 ElevationRange{0, 100};
    bool UseElevationFalloffCurve = false;
    Curve ElevationFalloffCurve;
    bool FilterByLiquidType = false;
    Liquids::LiquidType LiquidType = Liquids::LiquidType::None;
    bool UseFastLiquidType = true;

    static void Describe(TypeBuilder<EnvironmentFilter>& type);

private:
    float GetProbabilityAt(Vector3 position) override;
};

/// By the position's own y.
class HeightFilter : public PositionFilter {
public:
    Vector2 HeightRange{0, 1};
    bool UseFalloffCurve = false;
    Curve FalloffCurve;

    static void Describe(TypeBuilder<HeightFilter>& type);

private:
    float GetProbabilityAt(Vector3 position) override;
};

/// Refuses where the level's navigation graph says that nobody can stand. Far from every spot of the graph it lets
/// anything through.
class PathingFilter : public PositionFilter {
    float GetProbabilityAt(Vector3 position) override;
};

/// Refuses where a collider is near.
class ProximityFilter : public PositionFilter {
public:
    float Radius = 1;
    Vector3 Offset;
    LayerMask Mask;
    TriggerMode TriggerInteraction = TriggerMode::Include;

    static void Describe(TypeBuilder<ProximityFilter>& type);

private:
    float GetProbabilityAt(Vector3 position) override;
};

/// By what a ray straight down meets. A miss counts as level ground at height 0 for the slope and the elevation.
class RaycastFilter : public PositionFilter {
public:
    Corvantis::LayerMask LayerMask;
    TriggerMode TriggerInteraction = TriggerMode::Default;
    float Height = 50;  ///< The ray's start in the world, whatever the position's.
    float MaxDistance = 100;
    bool PassIfHits = false;
    bool FilterBySlope = false;
    Vector2 SlopeRange{0, 20};
    bool FilterByElevation = false;
    Vector2 ElevationRange{-0.05f, 0.25f};  ///< Of the position above the hit.

    static void Describe(TypeBuilder<RaycastFilter>& type);

private:
    float GetProbabilityAt(Vector3 position) override;
};

/// By the terrain's steepness, and by how much one of its layers covers it.
class TerrainDataFilter : public PositionFilter {
public:
    bool UseProximityTest = true;
    Vector2 ProximityTestRange{0, 1};  ///< At other heights above the terrain everything passes.
    bool UseSteepness = false;
    Vector2 SteepnessRange{0, 90};
    bool UseSteepnessFalloff = false;
    Curve SteepnessFalloffCurve;
    bool UseTextureAlpha = false;
    int32_t TextureIndex = 0;
    Vector2 TextureAlphaRange{0, 1};

    static void Describe(TypeBuilder<TerrainDataFilter>& type);

    Ref<Corvantis::Texture> Texture() const;
    /// These two take the point as shares of the terrain's size.
    float GetSteepnessProbabilityAt(const TerrainData& data, Vector2 point) const;
    float GetTextureAlphaProbabilityAt(const TerrainData& data, Vector2 point) const;

private:
    float GetProbabilityAt(Vector3 position) override;
};

class TerrainHeightFilter : public PositionFilter {
public:
    Vector2 SpawnableRange{0, 1};
    bool UseFalloffCurve = false;
    Curve FalloffCurve;

    static void Describe(TypeBuilder<TerrainHeightFilter>& type);

private:
    float GetProbabilityAt(Vector3 position) override;
};

}
