#pragma once

#include <vector>

#include "platform/math/Quaternion.h"

namespace Corvantis {

struct Fixture;

/// What the simulation knows of a Rigidbody.
struct Body {
    float Mass = 1;
    float Drag = 0;
    float AngularDrag = 0.05f;
    bool UseGravity = true;
    bool IsKinematic = false;
    bool FreezeRotation = false;

    Vector3 Position;
    Quaternion Rotation;
    Vector3 Velocity;         ///< Of the centre of mass.
    Vector3 AngularVelocity;  ///< Radians a second.
    Vector3 Force;            ///< Gathered for the next step, as is the torque.
    Vector3 Torque;

    Vector3 PreviousPosition;  ///< These four are from before the last step.
    Quaternion PreviousRotation;
    Vector3 PreviousVelocity;
    Vector3 PreviousAngularVelocity;
    Vector3 Displacement;  ///< Of the centre of mass, in the last step.

    std::vector<Fixture*> Fixtures;
    Vector3 LocalCenter;    ///< Of mass.
    Vector3 Inertia{0.4f};  ///< About its own axes, for a mass of 1.

    bool HasMoved = false;  ///< In the last step.
    bool Asleep = false;
    float IdleTime = 0;
    int32_t SolverSlot = -1;

    bool IsMoving() const { return !IsKinematic && !Asleep; }
    Vector3 Center() const { return Position + Rotation * LocalCenter; }

    /// Also wakes the sleeping bodies that it touches, directly or through others.
    void Wake();
    /// Spreads the mass evenly through the solid fixtures.
    void Rebalance();
    void Accelerate(Vector3 gravity, float dt);
    /// Moves by the displacement and turns by the angular velocity.
    void Advance(float dt);
    void SleepIfIdle(float dt);
};

}
