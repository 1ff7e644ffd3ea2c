#pragma once

#include "platform/core/Time.h"
#include "platform/math/Vector.h"

namespace Corvantis::Math::Smoothing {

/// A value that follows its target like a critically damped spring. Its owner updates it once a frame.
template <class T>
class Smoothed {
public:
    static constexpr float DefaultTolerance = 0.00001f;

    T Target{};
    T Current{};
    float SmoothTime = 1;       ///< Roughly the seconds that it takes to arrive.
    float MaxSpeed = Infinity;  ///< Units a second.
    float Tolerance = 0;        ///< It snaps to the target from this near; for vectors, the squared distance. 0: never.

    Smoothed() = default;
    Smoothed(T value, float smoothTime, float tolerance = DefaultTolerance)
        : Target(value), Current(value), SmoothTime(smoothTime), Tolerance(tolerance) {}
    virtual ~Smoothed() = default;

    /// Jumps there, and comes to rest.
    void Set(T value) {
        Target = Current = value;
        _velocity = {};
    }
    void SetCurrent(T value) { Current = value; }
    void SetTarget(T value) { Target = value; }

    void Update(float dt = Time::Delta()) {
        Current = Smooth(Current, Target, _velocity, SmoothTime, MaxSpeed, dt);
        if (ShouldSnapToTarget()) Set(Target);
    }
    void UpdateRealtime() { Update(Time::RealDelta()); }
    void UpdateWithTarget(T target, float dt = Time::Delta()) {
        Target = target;
        Update(dt);
    }

protected:
    virtual T Smooth(T current, T target, T& velocity, float smoothTime, float maxSpeed, float dt) const {
        return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, dt);
    }

private:
    bool ShouldSnapToTarget() const {
        if constexpr (std::is_same_v<T, float>) {
            return Current != Target && std::abs(Current - Target) <= Tolerance;
        } else {
            return !Approximately(Current, Target) && LengthSquared(Current - Target) <= Tolerance;
        }
    }

    T _velocity{};
};

using SmoothedFloat = Smoothed<float>;
using SmoothedVector2 = Smoothed<Vector2>;
using SmoothedVector3 = Smoothed<Vector3>;

/// In degrees; it goes the short way round.
class SmoothedAngle final : public SmoothedFloat {
public:
    using SmoothedFloat::Smoothed;

private:
    float Smooth(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float dt) const override {
        return SmoothDampAngle(current, target, velocity, smoothTime, maxSpeed, dt);
    }
};

}
