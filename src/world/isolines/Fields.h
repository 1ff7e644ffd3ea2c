#pragma once

#include "platform/physics/Physics.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace Corvantis::Isolines {

/// A number at every place in the world.
class Field {
public:
    virtual ~Field() = default;
    virtual float GetValueAt(Vector3 position) = 0;
};

/// A field that a scene holds. This one is 0 everywhere.
class FieldBehaviour : public Component, public Field, public ForAuthoring {
public:
    float GetValueAt(Vector3) override { return 0; }
};

/// The terrain's height; 0 without a terrain.
class TerrainElevationField : public FieldBehaviour {
public:
    float GetValueAt(Vector3 position) override;
};

/// The height of the ground below.
class RaycastElevationField : public FieldBehaviour {
public:
    LayerMask GroundMask;
    TriggerMode TriggerInteraction = TriggerMode::Default;

    static void Describe(TypeBuilder<RaycastElevationField>& type);

    float GetValueAt(Vector3 position) override;
};

/// How much of one of the terrain's layers covers the ground, 0..1.
class TerrainLayerTypeField : public FieldBehaviour {
public:
    int32_t LayerIndex = 0;

    static void Describe(TypeBuilder<TerrainLayerTypeField>& type);

    float GetValueAt(Vector3 position) override;
    Ref<Corvantis::Texture> Texture() const;
};

/// Nothing in play measures these distances, so they are 0.
class LiquidLandDistanceField : public FieldBehaviour {};
class LiquidShoreDistanceField : public FieldBehaviour {};

}
