#pragma once

#include "framework/behaviours/EventRelays.h"
#include "platform/math/Geometry.h"
#include "world/filters/PositionFilter.h"

namespace Corvantis {
class ParticleSystem;
}

namespace Corvantis::Particles {

/// Emits for a system in world space, at its rates, but only at those points of an area that the filters pass.
class FilteredParticleEmission : public Component {
public:
    Ref<Corvantis::ParticleSystem> ParticleSystem;  ///< Unset: the one on this object.
    Rect Bounds;                                    ///< Along the world's x and z, from this object's position.
    Vector2 HeightRange;
    Corvantis::Filters::FilterList Filters;  ///< Empty: those on this object.
    Events::Vector3Event OnEmitParticle;

    static void Describe(TypeBuilder<FilteredParticleEmission>& type);

    /// These two give the number emitted. A point that is refused is not tried again.
    int32_t TryEmit(int32_t count);
    int32_t TryEmitSingle();
    virtual bool CanEmitAt(Vector3 position);

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    float _lastEmitTime = 0;
    Vector3 _lastEmitLocation;
};

}
