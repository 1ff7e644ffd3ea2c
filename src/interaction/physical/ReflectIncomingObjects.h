#pragma once

#include "interaction/physical/Reach.h"
#include "platform/scene/Component.h"

namespace Corvantis {
class Rigidbody;
}

namespace Corvantis::Pools {
class PooledEffect;
}

namespace Corvantis::Physical {

/// Turns back and repels the bodies in its sphere, or those that enter its trigger.
class ReflectIncomingObjects : public Component {
public:
    float Radius = 0;
    Vector3 Offset;  ///< Of the centre, without an Origin.
    Ref<SceneObject> Origin;
    bool ReflectOnEnable = true;
    bool ReflectOnTriggerEnter = false;
    LayerMask TargetLayerMask;
    bool Delayed = false;    ///< Without it, ActivateWithDelay acts at once.
    float DefaultDelay = 0;  ///< Seconds of game time.
    float Reflectivity = 1;  ///< At 1 a body goes back the way that it came, but never downwards.
    bool ApplyRepulsion = false;
    float RepulsionSpeed = 0;
    bool RepulsionOverridesExistingVelocity = false;
    float Force = 0;
    float ForceUpwardsModifier = 0;
    Ref<Pools::PooledEffect> ReflectEffect;
    float ReflectEffectSpeedThreshold = 2;

    static void Describe(TypeBuilder<ReflectIncomingObjects>& type);

    /// A body is reflected once for each collider that it has in the sphere.
    void Activate();
    /// A delay of 0 or less stands for the default.
    void ActivateWithDelay(float delay);
    void Reflect(Ref<Rigidbody> body, Vector3 origin);

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    void OnTriggerEnter(Collider& other) override;
    void OnDrawGizmos() override { DrawReachGizmo(Host(), Radius); }
    Routine ActivateAfter(float delay);
    Reach GetReach() const { return Reach::Of(Host(), Origin, Offset, Radius); }

    std::vector<Ref<Collider>> _found;
};

}
