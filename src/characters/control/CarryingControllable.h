#pragma once

#include "characters/control/Carryable.h"
#include "characters/control/ControllableBehaviour.h"
#include "platform/math/Curve.h"

namespace Corvantis::Control {

class Character;

/// Picks things up, holds them between the hands, and drops them or throws them in an arc. Angles are degrees.
class CarryingControllable : public ControllableBehaviour {
public:
    static constexpr size_t MaxPickupColliders = 5;

    Ref<Control::Character> Character;  ///< Unset: the nearest on or above this object.
    std::string PickupActionId = "Pickup";
    std::string DropActionId = "Drop";
    std::string ThrowActionId = "Throw";
    Ref<SceneObject> PickupOrigin;  ///< Unset: this object.
    LayerMask PickupLayerMask;
    float PickupRadius = 2;
    float PickupSmoothTime = 0.2f;
    float CarriedOffsetScale = 1;
    float ThrowElevationAngle = 30;  ///< Above the line to the aim point.
    float ThrowHeightOffset = 1;     ///< Of the aim point above the thrower, whatever the target's height.
    float ThrowSpeedDefault = 10;    ///< When no arc reaches the point.
    float ThrowSpeedMax = 20;
    float ThrowDistanceDefault = 10;   ///< Ahead of the character, without a target.
    float ThrowAngularSpeed = 1;       ///< The fastest spin, in radians a second.
    Vector2 ThrowLeadingFactor{0, 1};  ///< A range of seconds of the target's motion.
    bool ThrowApplyAimPointScattering = false;
    Curve ThrowScatterRadiusForDistance;
    float ThrowAzimuthScatter = 0;
    float ThrowElevationScatter = 0;
    Vector3 ThrowRecoilVelocity;  ///< Along the avatar's axes.
    std::string CarryingAnimationParameter = "Carrying";
    std::string AnimationTrigger = "Throw";
    float ArmsLayerSmoothTime = 0.15f;
    Ref<Pools::PooledEffect> PickupEffect, ThrowEffect;
    CarryableEvent OnPickedUp, OnDropped, OnThrown;

    static void Describe(TypeBuilder<CarryingControllable>& type);

    Ref<Carryable> Carried() const { return _carried; }
    void SetCarried(Ref<Carryable> carryable);
    bool IsCarrying() const { return static_cast<bool>(_carried); }
    Ref<SceneObject> CarriedObject() const { return _carried ? &_carried->Host() : nullptr; }
    /// What it goes by among a carryable's users.
    SceneObject& User() const { return Host(); }
    /// None for a person, who throws straight ahead.
    Ref<SceneObject> GetThrowAimTarget() const;

    void AttemptPickup();
    void AttemptDrop();
    void AttemptThrow();

private:
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override { AttemptDrop(); }
    void UpdateControllable(Control::Controller& controller) override;
    void UnregisterWithController() override { AttemptDrop(); }
    void Hold();
    Vector3 ChooseAimPoint(Vector3 from) const;
    Vector3 LaunchVelocity(Vector3 toAimPoint) const;

    Ref<Carryable> _carried;
    float _carriedStartTime = 0;
    float _armsWeight = 0;
    float _armsWeightVelocity = 0;
};

}
