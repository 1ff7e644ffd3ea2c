#pragma once

#include "characters/control/RunningControllable.h"

namespace Corvantis::Pools {
class PooledEffect;
}

namespace Corvantis::Control {

/// A jump replaces the body's velocity. Times are seconds of game time.
class JumpingControllable : public ControllableBehaviour {
public:
    Ref<Rigidbody> Body;  ///< These three are found when unset.
    Ref<Ground::Groundable> Groundable;
    Ref<RunningControllable> Running;
    Ref<SceneObject> Avatar;  ///< Without input it jumps the way that this faces.
    std::string JumpActionId = "Jump";
    float JumpTimeTolerance = 0.25f;  ///< It can still jump this long after leaving the ground.
    float JumpSpeedBase = 10;
    float JumpForwardSpeedBase = 0;
    bool UseJumpScaleForLateralSpeed = false;
    Curve JumpScaleForLateralSpeed;
    bool UseJumpSpeedScaleForGravity = false;
    Curve JumpSpeedScaleForGravity;
    bool AllowDoubleJump = false;
    float JumpDoubleMin = 0.1f, JumpDoubleMax = 0.75f;  ///< The window for it, after the first jump.
    float JumpCooldown = 0.5f;
    /// Of each pair the first stays behind, and the second goes along with the feet.
    Ref<Pools::PooledEffect> JumpGroundedEffectPrefab, FeetJumpGroundedEffectPrefab;
    Ref<Pools::PooledEffect> JumpDoubleEffectPrefab, FeetJumpDoubleEffectPrefab;
    Ref<Pools::PooledEffect> LandingEffectPrefab, FeetLandingEffectPrefab;
    BindableEvent<> Jumped;

    static void Describe(TypeBuilder<JumpingControllable>& type);

    bool CanStartJump() const;
    bool CanDoubleJump() const { return AllowDoubleJump && _jumpCount == 1 && CanDoubleJumpIn(0); }
    bool CanJump() const { return CanStartJump() || CanDoubleJump(); }
    bool CanDoubleJumpAt(float time) const { return JumpDoubleMin <= time && time <= JumpDoubleMax; }
    bool CanDoubleJumpIn(float delay) const { return CanDoubleJumpAt(JumpTime() + delay); }
    bool IsCoolingDown() const { return Time::Now() < _jumpNextTime; }
    bool IsJumping() const { return _jumpCount > 0; }
    bool IsNearApex(float speedTolerance) const;
    int32_t JumpCount() const { return _jumpCount; }
    float JumpStartTime() const { return _jumpStartTime; }
    float JumpTime() const { return IsJumping() ? Time::Now() - _jumpStartTime : 0; }

    /// With that share of its full speed, if it can.
    void Jump(float fraction = 1);
    /// 0 or less: for the cool-down.
    void DisableJumpFor(float duration) { _jumpNextTime = Time::Now() + (duration > 0 ? duration : JumpCooldown); }

private:
    void Awake() override;
    void UpdateControllable(Control::Controller& controller) override;
    void PlayEffects(Ref<Pools::PooledEffect> left, Ref<Pools::PooledEffect> carried);

    float _jumpStartTime = 0;
    float _jumpNextTime = 0;
    int32_t _jumpCount = 0;
    bool _jumpLiftoff = false;
};

}
