#pragma once

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

namespace Corvantis {
class Rigidbody;
}

namespace Corvantis::Targeting {

class TargetSelector : public Component {
public:
    virtual Ref<SceneObject> SelectTarget() = 0;
};

/// Picks the closest member of a group within a cone ahead.
class GroupTargetSelector : public TargetSelector {
public:
    std::string GroupId = "Enemy";
    float Range = 5;
    float MaxAngle = 360;  ///< Degrees to each side.

    static void Describe(TypeBuilder<GroupTargetSelector>& type);

    Ref<SceneObject> SelectTarget() override;
};

/// Steers a body towards a target. Without one the body flies on as it is.
class TargetSeeker : public Component {
public:
    Ref<Rigidbody> Body;           ///< Unset: the one on this object.
    Ref<TargetSelector> Selector;  ///< Unset: the first on or below this object. Without any, code sets the target.
    float TargetUpdateInterval = 0.5f;  ///< Seconds of game time.
    Vector3 TargetOffset;               ///< Along the world's axes.
    float AngularSpeed = 45;            ///< Degrees a second.
    float Speed = 5;
    float Acceleration = 0;  ///< Towards that speed. At 0 the body keeps the one that it has.
    bool LookAtTarget = false;
    float LookAtAngularSpeed = 90;
    bool UseGroundFollowing = false;  ///< These two are only carried as data.
    Curve VerticalSpeedForElevation;

    static void Describe(TypeBuilder<TargetSeeker>& type);

    Ref<SceneObject> Target() const { return _target; }
    Ref<Rigidbody> TargetBody() const;
    void SetTarget(Ref<SceneObject> target) { _target = target; }
    void UpdateTarget();

private:
    void OnEnable() override;
    void PhysicsUpdate() override;

    Ref<SceneObject> _target;
    float _nextTargetUpdate = 0;
};

/// Keeps a body from coming too near the ground.
class GroundFollowing : public Component {
public:
    Ref<Rigidbody> Body;  ///< Unset: the one on this object.
    float MinElevation = 0.5f;

    static void Describe(TypeBuilder<GroundFollowing>& type);

private:
    void OnEnable() override;
    void PhysicsUpdate() override;
};

}
