#pragma once

#include "platform/scene/Component.h"

namespace Corvantis::Physical {

/// Lets the body beside it be pulled only in play, and only once it has been enabled for a while.
class Attractable : public Component {
public:
    float InitialCooldown = 2;  ///< Seconds of game time.

    static void Describe(TypeBuilder<Attractable>& type);

    bool CanAttract() const;

private:
    void OnEnable() override { _canAttractTime = Time::Now() + InitialCooldown; }

    float _canAttractTime = 0;
};

/// Pulls the bodies around it, equally hard at any distance, once for each collider.
class Attractor : public Component {
public:
    LayerMask AttractedLayerMask;
    int32_t MaxAttracted = 5;  ///< Colliders.
    float Radius = 5;
    float Force = 10;
    float MaxSpeed = 10;  ///< A body this fast is left alone.

    static void Describe(TypeBuilder<Attractor>& type);

private:
    void PhysicsUpdate() override;

    std::vector<Ref<Collider>> _results;
};

}
