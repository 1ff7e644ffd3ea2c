#pragma once

#include "platform/content/Asset.h"
#include "world/generators/Generator.h"
#include "world/liquids/LiquidManager.h"

namespace Corvantis::Liquids {

class LiquidSettings : public Asset {
public:
    LiquidType Type = LiquidType::None;

    // Entering counts for nothing where a ray down from that far above the object meets these layers.
    LayerMask CullingMask;
    float CullingHeightOffset = 50;
    float CullingDistanceMax = 100;

    // For authoring tools.
    Ref<SceneObject> PatchPrefab;
    float UvScale = 4;
    LayerMask ShoreMask;
    float ShoreDistanceMax = 16;
    int32_t ShoreDistanceCheckSteps = 36;
    Curve AlphaForShoreDistance;
    float ShoreConstrictionBiasFactor = 0.25f;
    bool ComputeLandDistance = false;
    LayerMask LandMask;
    float LandDistanceMax = 100;
    int32_t LandDistanceCheckSteps = 36;
    Curve FadeForLandDistance;
    float FoamDistanceMax = 100;
    Curve FoamForShoreDistance;
    float ElevationCullingThreshold = 0;

    static void Describe(TypeBuilder<LiquidSettings>& type);
};

/// A body of water or lava. The trigger on its object tells each LiquidInteractor when it goes in and comes out.
class Liquid : public Generators::Generator {
public:
    Ref<LiquidSettings> Settings;

    // For authoring tools.
    Vector2 Size{128};
    bool ResizeToLevel = false;
    float ResizeMargin = 32;
    float Depth = 1;
    float ColliderHeightOffset = 0;
    bool UpdateColliderToMatch = true;
    float PatchSize = 16;
    int32_t PatchDivisions = 8;
    bool AllowLandDistanceFading = true;

    static void Describe(TypeBuilder<Liquid>& type);

    LiquidType Type() const { return Settings->Type; }
    bool IsCulledAt(Vector3 position) const;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Marks a piece of a liquid's surface.
class LiquidPatch : public Component, public ForAuthoring {};

/// Keeps its object on the surface.
class SnapToLiquidLevel : public Component {
public:
    float Offset = 0.005f;

    static void Describe(TypeBuilder<SnapToLiquidLevel>& type);

private:
    void Update() override;
};

}
