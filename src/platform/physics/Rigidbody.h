#pragma once

#include "platform/physics/Body.h"
#include "platform/scene/Component.h"

namespace Corvantis {

/// Lets physics move its object. The colliders on it and below it form its shape.
///
/// During a physics step the object stands where the body is; for the rest of the frame it stands between the last two
/// steps. Setting the object's position or rotation teleports the body. A value that is not finite is refused with an
/// error, here and there.
class Rigidbody : public Component {
public:
    float Mass = 1;
    float Drag = 0;  ///< Each step scales the velocity by max(0, 1 - Drag * dt).
    float AngularDrag = 0.05f;
    bool UseGravity = true;
    bool FreezeRotation = false;  ///< Only code turns it.

    static void Describe(TypeBuilder<Rigidbody>& type);

    /// A kinematic body is moved only by code, pushes the others aside and has no velocity.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool kinematic);
    /// While this is off its colliders touch nothing, and no query finds them.
    bool DetectCollisions() const { return _detectCollisions; }
    void SetDetectCollisions(bool detect);

    /// As of the last step or teleport.
    Vector3 Position();
    Quaternion Rotation();
    Vector3 CenterOfMass();
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);

    Vector3 Velocity() const { return _state.Velocity; }
    void SetVelocity(Vector3 velocity);
    /// In radians a second, about world axes.
    Vector3 AngularVelocity() const { return _state.AngularVelocity; }
    void SetAngularVelocity(Vector3 velocity);

    /// Forces are in world space, and act during the next step only.
    void AddForce(Vector3 force);
    void AddForceAtPosition(Vector3 force, Vector3 position);
    /// Pushes the centre of mass away, less and less out to the radius (0: equally everywhere). The push seems to come
    /// from `upwardsModifier` below the centre, which throws things into the air.
    void AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier = 0);

    /// A body that has lain still for a while costs nothing until it is disturbed.
    bool IsSleeping() const { return _state.Asleep; }

private:
    friend class Collider;
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override;

    void PassOnSettings();
    void InvalidateColliders();
    /// Takes over whichever of the object's position and rotation code has changed.
    void FollowObject();
    void StopWhereShown();
    void Show(Vector3 position, Quaternion rotation);

    bool _isKinematic = false;
    bool _detectCollisions = true;
    Body _state;
    Vector3 _shownPosition;  ///< The object's pose when it was last set or looked at from here.
    Quaternion _shownRotation;
    bool _showsState = true;  ///< Rather than a pose between two steps, or an older one.
    bool _isShowing = false;  ///< In the middle of moving the object.
    bool _isStale = false;
};

}
