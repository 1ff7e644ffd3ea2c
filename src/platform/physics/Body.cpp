/*
 * Moves one rigid body through a step and lets it fall asleep. Accelerate turns the gathered force
 * and torque into velocities, Advance applies Displacement and the spin to the pose, and
 * SleepIfIdle halts a body that stays slow. Rebalance has to follow a change of fixtures, since
 * the other methods rely on LocalCenter and Inertia.
 */
#include "platform/physics/Body.h"

#include "platform/physics/internal/Fixture.h"

namespace Corvantis {

namespace {

constexpr float MaxAngularSpeed = 50;  // Radians a second.
constexpr float IdleSpeed = 0.03f;     // Units, or radians, a second.
constexpr float TimeToFallAsleep = 0.5f;

}

void Body::Wake() {
    IdleTime = 0;
    // The flag falls before the neighbours are woken, so a call that comes back to this body ends
    // here.
    if (!Asleep) return;
    Asleep = false;
    for (const Fixture* fixture : Fixtures) fixture->WakeNeighbours();
}

void Body::Rebalance() {
    const auto weight = [](const Fixture* fixture) {
        return !fixture->IsTrigger && fixture->Shape.IsConvex() ? fixture->Shape.Volume() : 0;
    };
    float total = 0;
    Vector3 moment;
    for (const Fixture* fixture : Fixtures) {
        total += weight(fixture);
        moment += fixture->LocalPosition * weight(fixture);
    }
    // With only triggers or hollow shapes there is no volume to divide by, and the former centre
    // and inertia stay.
    if (total == 0) return;

    LocalCenter = moment / total;
    Inertia = {};
    for (const Fixture* fixture : Fixtures) {
        if (weight(fixture) == 0) continue;
        const glm::mat3 axes = glm::mat3_cast(fixture->LocalRotation);
        const Vector3 arm = fixture->LocalPosition - LocalCenter;
        // Squared axes carry the shape's diagonal inertia over to the body's axes. The arm then
        // adds its part: (3, 0, 0) gives 9 - (9, 0, 0) = (0, 9, 9).
        const Vector3 own = glm::matrixCompMult(axes, axes) * fixture->Shape.Inertia();
        Inertia += (own + LengthSquared(arm) - arm * arm) * (weight(fixture) / total);
    }
}

void Body::Accelerate(Vector3 gravity, float dt) {
    PreviousVelocity = Velocity;
    PreviousAngularVelocity = AngularVelocity;

    Velocity += (Force / Mass + (UseGravity ? gravity : Vector3())) * dt;
    // Without the floor of 0, a Drag of 60 at a dt of 0.02 would give -0.2 and reverse the motion.
    Velocity *= std::max(0.0f, 1 - Drag * dt);
    if (FreezeRotation) {
        AngularVelocity = {};
    } else {
        // Inertia is held along the body's axes, so the torque is divided there and turned back.
        AngularVelocity += Rotation * (Inverse(Rotation) * Torque / (Inertia * Mass)) * dt;
        AngularVelocity = ClampLength(AngularVelocity * std::max(0.0f, 1 - AngularDrag * dt), MaxAngularSpeed);
    }
}

void Body::Advance(float dt) {
    const Vector3 center = Center() + Displacement;
    if (const float speed = Length(AngularVelocity); speed > 1e-6f) {
        Rotation = glm::normalize(glm::angleAxis(speed * dt, AngularVelocity / speed) * Rotation);
        // Turning about the centre of mass shifts the origin, which is therefore worked out from
        // the centre.
        Position = center - Rotation * LocalCenter;
    } else {
        Position += Displacement;
    }
}

void Body::SleepIfIdle(float dt) {
    const bool idle = LengthSquared(Velocity) + LengthSquared(AngularVelocity) < IdleSpeed * IdleSpeed;
    IdleTime = idle ? IdleTime + dt : 0;
    if (IdleTime < TimeToFallAsleep) return;
    Asleep = true;
    Velocity = AngularVelocity = PreviousVelocity = PreviousAngularVelocity = Displacement = {};
    PreviousPosition = Position;
    PreviousRotation = Rotation;
}

}
