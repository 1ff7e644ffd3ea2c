#pragma once

#include "characters/control/JumpingControllable.h"

namespace Corvantis {
class AudioSource;
}

namespace Corvantis::Particles {
class ParticleEmissionRate;
}

namespace Corvantis::Control {

/// Holds a character up while a button is held, for as long as its energy lasts. Energy is in seconds of hovering.
class HoverControllable : public ControllableBehaviour {
public:
    Ref<Rigidbody> Body;  ///< These three are found when unset.
    Ref<Ground::Groundable> Groundable;
    Ref<JumpingControllable> Jumping;
    std::string HoverActionId = "Hover";
    float HoverBaseForce = 1;     ///< The body's mass, for the next field to mean what it says.
    float HoverGravityScale = 2;  ///< It cancels this many times gravity.
    float HoverDuration = 2;
    float HoverCooldown = 1;  ///< Seconds before it recharges.
    bool HoverResetOnGrounded = true;
    bool HoverWorksOnGround = false;
    bool UseUpwardSpeedFalloff = true;
    Curve UpwardSpeedFalloff;
    bool UseEnergyFractionFalloff = false;
    Curve EnergyFractionFalloff;
    float HoverInitialDelayWhenJumping = 0.25f;  ///< On a keyboard, where one key does both.
    Ref<Pools::PooledEffect> HoverEffectPrefab;  ///< A looping one.
    float HoverVolume = 0.25f;
    float HoverVolumeSmoothTime = 0.25f;

    static void Describe(TypeBuilder<HoverControllable>& type);

    bool Hovering() const { return _hovering; }
    float Energy() const { return _hoverEnergy; }
    float EnergyFraction() const { return InverseLerp(0, HoverDuration, _hoverEnergy); }

private:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void UpdateControllable(Control::Controller& controller) override;
    void UnregisterWithController() override { _hovering = false; }
    void UpdateEnergy();
    void Lift();
    void SpawnEffect();

    bool _hovering = false;
    bool _canJump = true;
    float _nextHoverTime = 0;
    float _hoverEnergy = 0;
    float _hoverRechargeTime = 0;
    Ref<Pools::PooledEffect> _hoverEffect;
    Ref<Particles::ParticleEmissionRate> _hoverRate;
    Ref<AudioSource> _hoverAudio;
    float _hoverVolumeSmoothingVelocity = 0;
};

}
