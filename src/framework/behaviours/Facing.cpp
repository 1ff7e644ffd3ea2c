/*
 * Turns an object towards a target or along a body's velocity, easing the turn over time. Start
 * finds the body and sets the smoothing time, and OnEnable faces the wanted way at once.
 * LateUpdate then eases _direction once per FrameInterval frames, and Turn applies it.
 */
#include "framework/behaviours/Facing.h"

#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"

namespace Corvantis {

void Facing::Describe(TypeBuilder<Facing>& type) {
    type.Field("Rigidbody", &Facing::Rigidbody)
        .Field("Target", &Facing::Target)
        .Field("OffsetRotation", &Facing::OffsetRotation)
        .Field("FrameInterval", &Facing::FrameInterval)
        .Field("SmoothTime", &Facing::SmoothTime);
}

Vector3 Facing::GetFacingDirection() const {
    constexpr float ShortestSquared = 0.1f;
    Vector3 direction;
    if (Rigidbody) direction = Rigidbody->Velocity();
    // Overwrites the velocity, so a target wins over a body.
    if (Target) direction = Target->Position() - Host().Position();
    // The limit is squared, so it stands for a length of about 0.32; a zero direction does not
    // reach Normalized.
    if (LengthSquared(direction) < ShortestSquared) return (Rigidbody ? Rigidbody->Host() : Host()).Forward();
    return Normalized(direction);
}

void Facing::Start() {
    if (!Rigidbody) Rigidbody = GetComponentInParent<Corvantis::Rigidbody>();
    const int32_t interval = std::max(FrameInterval, 1);
    // Spreads the work of many copies over the frames.
    _frame = Random::Range(0, interval);
    // SmoothDamp gets one frame's delta but runs once in interval frames; dividing makes up for
    // it, 0.5 over 5 giving 0.1.
    _smoothTime = SmoothTime / interval;
    _direction = Host().Forward();
}

void Facing::OnEnable() {
    _offset = FromEuler(OffsetRotation);
    _direction = GetFacingDirection();
    Turn();
}

void Facing::LateUpdate() {
    if (++_frame < FrameInterval) return;
    _frame = 0;
    _direction = SmoothDamp(_direction, GetFacingDirection(), _directionVelocity, _smoothTime, Infinity, Time::Delta());
    Turn();
}

void Facing::Turn() {
    Host().SetRotation(LookRotation(_direction) * _offset);
}

}
