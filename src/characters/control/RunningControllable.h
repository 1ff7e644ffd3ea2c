#pragma once

#include "characters/control/ControllableBehaviour.h"
#include "platform/math/Curve.h"

namespace Corvantis {
class Rigidbody;
}

namespace Corvantis::Ground {
class Groundable;
}

namespace Corvantis::Control {

/// Moves a character by forces. The brake grows with the speed, and cancels a full input at the top speed. Pollution,
/// liquids and steep ground can push back, in units of a full input.
class RunningControllable : public ControllableBehaviour {
public:
    using MovementEventHandler = Event<RunningControllable&>;

    Ref<Rigidbody> Body;  ///< These three are found when unset.
    Ref<Corvantis::Collider> Collider;
    Ref<Ground::Groundable> Groundable;
    Ref<Damage::Damageable> Damageable;
    std::string MoveHorizontalActionId = "Move Horizontal";
    std::string MoveVerticalActionId = "Move Vertical";
    std::string FireActionId = "Fire";

    float RunningSpeed = 4;
    float LateralSpeedLimit = 8;  ///< Whatever pushes it.
    float InputForceScale = 250;
    float FiringSpeedFactor = 0.5f;
    float MaxBrakingFactor = 1;
    float AerialSpeed = 4;
    float AerialForceScale = 50;
    float AerialBrakeScale = 1;
    float RunningSpeedScale = 1, AerialSpeedScale = 1;
    float IdleDrag = 0, MovingDrag = 0, AerialDrag = 0;
    float InactiveDrag = 10;  ///< Without a controller.
    bool UseDynamicFriction = false;
    float ActiveDynamicFriction = 0, ActiveStaticFriction = 0;
    float IdleDynamicFriction = 1, IdleStaticFriction = 1;
    float AerialDynamicFriction = 0, AerialStaticFriction = 0;

    bool DetectInputObstructions = false;  ///< Drops input that leads straight into the ground.
    float InputObstructionDistance = 0.6f;
    float InputObstructionCheckThreshold = 0.1f;

    bool ApplyPollutionForces = false;
    bool ApplyPollutionForcesInAir = false;
    bool ApplyPollutionForcesOnPlatforms = true;
    Vector2 PollutionForceAngleRange{0, 360};  ///< Degrees from the direction of travel.
    int32_t PollutionForceSamples = 8;
    float PollutionForceSampleDistance = 1;
    float PollutionForceScale = 1;
    Curve PollutionForceCurve;           ///< Over the pollution at a sample.
    Curve PollutionInputScaleCurve;      ///< Over the strength of the input.
    Curve PollutionInputAlignmentCurve;  ///< Over how much of the push goes the way of the input.
    float PollutionForceSmoothTime = 0.25f;

    bool ApplyLiquidForces = false;
    bool ApplyLiquidForcesInAir = false;
    bool ApplyLiquidForcesOnPlatforms = false;
    bool ApplyLiquidForcesForWater = true;
    bool ApplyLiquidForcesForLava = true;
    Vector2 LiquidForceAngleRange{0, 360};
    int32_t LiquidForceSamples = 8;
    float LiquidForceSampleDistance = 0.75f;
    float LiquidForceScale = 1;
    Curve LiquidForceCurve;  ///< Over the terrain's elevation at a sample.
    Curve LiquidInputScaleCurve;
    Curve LiquidInputAlignmentCurve;
    float LiquidForceSmoothTime = 0;

    bool ApplyElevationForces = false;
    bool ApplyElevationForcesInAir = false;
    float ElevationForceSampleDistance = 1;
    float ElevationForceInputThreshold = 0;
    float ElevationForceSpeedThreshold = 0.05f;
    float ElevationForceScale = 1;
    Curve ElevationForceCurve;  ///< Over how much higher the ground ahead is.
    Curve ElevationInputScaleCurve;
    float ElevationForceSmoothTime = 0.05f;
    float ElevationForceStopThreshold = 0;  ///< Above 0: a stronger push stops it dead.

    MovementEventHandler OnMoved;  ///< Only the first time.

    static void Describe(TypeBuilder<RunningControllable>& type);

    /// These two are as of the latest update.
    float MaxSpeed() const { return _maxSpeed; }
    /// Level, and no longer than 1.
    Vector3 WorldInput() const { return _worldInput; }
    bool Grounded() const;

private:
    struct SmoothedPush {
        Vector3 Value, Velocity;

        Vector3 Follow(Vector3 target, float smoothTime);
    };

    void Start() override;
    void PhysicsUpdate() override;
    void UpdateControllable(Control::Controller& controller) override;
    Vector3 LimitLateralSpeed();
    Vector3 ToWorldInput(Vector3 input) const;
    Vector3 Brake(Vector3 lateral) const;
    bool IsPushable(bool inAir, bool onPlatforms) const;
    Vector3 Sweep(Vector2 angles, int32_t samples, float distance, FunctionRef<float(Vector3)> strengthAt) const;
    Vector3 Aligned(Vector3 push, const Curve& alignment) const;
    Vector3 PollutionPush(float inputStrength);
    Vector3 LiquidPush(float inputStrength);
    Vector3 ElevationPush(float inputStrength, Vector3 lateral);
    void ApplyDragAndFriction(bool idle);

    float _maxSpeed = 0;
    Vector3 _worldInput;
    SmoothedPush _pollutionForce, _liquidForce, _elevationForce;
    bool _hasMoved = false;
};

}
