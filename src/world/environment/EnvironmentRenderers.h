#pragma once

#include <unordered_map>

#include "platform/render/SpriteRenderer.h"
#include "world/environment/EnvironmentObject.h"

namespace Corvantis::Environment {

/// A look that follows the pollution smoothly: it is set at once, and then eased towards each new sample by the frame's
/// game time. So on the slow path it hardly moves, and the change shows while its object samples every frame.
class SmoothedEnvironmentBehaviour : public EnvironmentBehaviour {
public:
    float SmoothTime = 1;  ///< Seconds.

    void InitEnvironment(EnvironmentState state) final;
    void UpdateEnvironmentSliced(EnvironmentState state) final { Follow(state); }
    void UpdateEnvironmentPerFrame(EnvironmentState state) final { Follow(state); }

    /// Smoothed.
    float Pollution() const { return _pollution; }

protected:
    SmoothedEnvironmentBehaviour() = default;

    virtual void ApplyPollution() = 0;

private:
    void Follow(EnvironmentState state);

    float _pollution = 0;
    float _pollutionSmoothVelocity = 0;
};

/// Colours one material slot of a renderer by the pollution.
class EnvironmentRendererColor : public SmoothedEnvironmentBehaviour {
public:
    Ref<Corvantis::Renderer> Renderer;  ///< Unset: the one on this object.
    int32_t MaterialIndex = 0;
    std::string ColorProperty = "_Tint";
    Gradient ColorForPollution;    ///< Over 0..1.
    float AlphaThreshold = 0.05f;  ///< Unlike a sprite's, the renderer stays on whatever the alpha.

    static void Describe(TypeBuilder<EnvironmentRendererColor>& type);

    void UpdateColor();

private:
    void ApplyPollution() override { UpdateColor(); }
};

/// The blocks of one shader value, by step.
using MaterialPropertyBlockTable = std::unordered_map<int32_t, PropertyBlock>;

/// Gives a renderer one of a few shared values of a shader parameter by the pollution, so that every renderer at the
/// same step gets the very same block and draws as one with the others. As the steps are shared by property name, so
/// must `ValueBlocks` be.
class EnvironmentRendererValue : public SmoothedEnvironmentBehaviour {
public:
    Ref<Corvantis::Renderer> Renderer;  ///< Unset: the one on this object.
    std::string ValueProperty = "_Pollution";
    Curve ValueForPollution;  ///< Gives 0..1.
    int32_t ValueBlocks = 3;  ///< Steps, from 0 to 1. Fewer than 2 count as 2.

    static void Describe(TypeBuilder<EnvironmentRendererValue>& type);

    void UpdateValue();
    /// Made when a step is first needed, and kept for the run.
    const PropertyBlock& GetBlockForValue(float value);
    /// Shared by every instance with the same `ValueProperty`.
    MaterialPropertyBlockTable& Blocks();

private:
    void ApplyPollution() override { UpdateValue(); }

    MaterialPropertyBlockTable* _blocks = nullptr;
};

/// Colours a sprite by the pollution, and hides it while it is all but transparent.
class EnvironmentSpriteColor : public SmoothedEnvironmentBehaviour {
public:
    Ref<SpriteRenderer> Renderer;  ///< Unset: the one on this object.
    Gradient ColorForPollution;
    float AlphaThreshold = 0.05f;  ///< The sprite shows only above it.

    static void Describe(TypeBuilder<EnvironmentSpriteColor>& type);

    void UpdateSpriteColor();

private:
    void ApplyPollution() override { UpdateSpriteColor(); }
};

}
