#pragma once

#include "characters/control/RunningControllable.h"

namespace Corvantis::Damage {
class Damager;
}

namespace Corvantis::Control {

enum class AutoAimMode { None, Always, WhenFiring };

/// Makes its object more or less attractive to auto-aim than the usual 1.
class AutoAimTarget : public Component {
public:
    float Weight = 1;

    static void Describe(TypeBuilder<AutoAimTarget>& type);
};

/// Turns a character's avatar the way that it moves or aims. Where the avatar faces is where the character attacks.
class AimingControllable : public ControllableBehaviour {
public:
    static constexpr size_t MaxAutoAimColliders = 20;

    Ref<Rigidbody> Body;  ///< These three are found when unset.
    Ref<RunningControllable> Running;
    Ref<Damage::Damager> Damager;
    Ref<SceneObject> Avatar;
    Ref<Damage::Damageable> Damageable;
    std::string AimHorizontalActionId = "Aim Horizontal";
    std::string AimVerticalActionId = "Aim Vertical";
    std::string FireActionId = "Fire";
    bool AllowAiming = true;
    bool AllowMouseAiming = true;
    float AimThreshold = 0.25f;
    float ActiveAimThreshold = 0.1f;
    bool InitialAimFromFacing = false;  ///< Firing with less aim than the active threshold holds the last direction.
    Curve AimInputCurve;                ///< How far the aim wins over the movement, for its strength.
    AutoAimMode AutoAim = AutoAimMode::None;
    float AutoAimMaxDistance = 10;
    LayerMask AutoAimLayerMask;  ///< Candidates come from these layers, and then from the group.
    std::string AutoAimGroupId = "AutoAimTarget";
    /// A candidate pulls by the product of these five. Angles are in degrees.
    Curve AutoAimForInput, AutoAimForAngle, AutoAimForElevationAngle, AutoAimForElevationDelta, AutoAimForDistance;
    bool AutoAimCheckIfDamageable = false;
    bool AllowAutoAimWithMouse = false;
    float AutoAimSmoothTime = 0.25f;
    float RotationSpeed = 180;  ///< Degrees a second.
    float RotationFromVelocityFactor = 1;

    static void Describe(TypeBuilder<AimingControllable>& type);

    Vector3 WorldAim() const { return _worldAim; }

private:
    void Start() override;
    void UpdateControllable(Control::Controller& controller) override;
    Vector3 GetAimInput(const Control::Controller& controller) const;
    std::optional<Vector3> TryGetMouseWorldPosition(const Control::Controller& controller) const;
    Vector3 GetWorldAimDirection(Vector3 aim, bool firing);
    bool IsAutoAimActive(const Control::Controller& controller, bool firing) const;
    Vector3 ApplyAutoAiming(Vector3 facing, float aimInputMagnitude);
    void LocateAutoAimPoints(FunctionRef<void(Vector3 point, float weight)> visit) const;

    Vector3 _worldAim;
    bool _aiming = false;
    float _aimFactor = 0;
    float _autoAimStrength = 0, _autoAimStrengthVelocity = 0;
    bool _wasFiring = false;
    Vector3 _lastAimDirection;  ///< As a stick would give it.
};

}
