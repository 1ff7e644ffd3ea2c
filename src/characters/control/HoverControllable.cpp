/*
 * Lifts a body while the hover button is held and energy is left, and keeps a looping effect in
 * step with that. UpdateControllable decides whether it hovers, then settles the energy, then
 * applies the force. LateUpdate only reads that decision to set the effect's particle rate and
 * volume. Energy changes only while there is a controller, and losing the controller ends the
 * hover.
 */
#include "characters/control/HoverControllable.h"

#include "framework/pools/ObjectPool.h"
#include "interaction/particles/ParticleEmissionRate.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "world/ground/Groundable.h"

namespace Corvantis::Control {

void HoverControllable::Describe(TypeBuilder<HoverControllable>& type) {
    type.Base<ControllableBehaviour>()
        .Field("Body", &HoverControllable::Body)
        .Field("Groundable", &HoverControllable::Groundable)
        .Field("Jumping", &HoverControllable::Jumping)
        .Field("HoverActionId", &HoverControllable::HoverActionId)
        .Field("HoverBaseForce", &HoverControllable::HoverBaseForce)
        .Field("HoverGravityScale", &HoverControllable::HoverGravityScale)
        .Field("HoverDuration", &HoverControllable::HoverDuration)
        .Field("HoverCooldown", &HoverControllable::HoverCooldown)
        .Field("HoverResetOnGrounded", &HoverControllable::HoverResetOnGrounded)
        .Field("HoverWorksOnGround", &HoverControllable::HoverWorksOnGround)
        .Field("UseUpwardSpeedFalloff", &HoverControllable::UseUpwardSpeedFalloff)
        .Field("UpwardSpeedFalloff", &HoverControllable::UpwardSpeedFalloff)
        .Field("UseEnergyFractionFalloff", &HoverControllable::UseEnergyFractionFalloff)
        .Field("EnergyFractionFalloff", &HoverControllable::EnergyFractionFalloff)
        .Field("HoverInitialDelayWhenJumping", &HoverControllable::HoverInitialDelayWhenJumping)
        .Field("HoverEffectPrefab", &HoverControllable::HoverEffectPrefab)
        .Field("HoverVolume", &HoverControllable::HoverVolume)
        .Field("HoverVolumeSmoothTime", &HoverControllable::HoverVolumeSmoothTime)
        .Property("Hovering", &HoverControllable::Hovering)
        .Property("Energy", &HoverControllable::Energy);
}

void HoverControllable::Awake() {
    if (!Body) Body = GetComponent<Rigidbody>();
    if (!Groundable) Groundable = GetComponent<Ground::Groundable>();
    if (!Jumping) Jumping = GetComponent<JumpingControllable>();
}

void HoverControllable::UpdateControllable(Control::Controller& controller) {
    if (controller.GetButtonDown(HoverActionId)) {
        // _canJump still holds the value from the previous update, so a jump that has already
        // begun in this one does not hide that the press was for jumping. On a keyboard, a press
        // at 5 s then hovers from 5.25 s; otherwise it can hover at once.
        _nextHoverTime = Time::Now() + (_canJump && controller.HasKeyboardOrMouse() ? HoverInitialDelayWhenJumping : 0);
    }
    _canJump = Jumping && Jumping->CanJump();

    const bool active = controller.GetButton(HoverActionId) && IsRoundPlaying() &&
                        (HoverWorksOnGround || !Groundable->Grounded()) && Time::Now() >= _nextHoverTime;
    _hovering = active && _hoverEnergy > 0;
    // Follows the button and not the hover, so holding it with no energy also puts off the
    // recharge. Otherwise an empty hover would regain a step, spend it and stutter.
    if (active) _hoverRechargeTime = Time::Now() + HoverCooldown;
    UpdateEnergy();
    if (_hovering) Lift();
}

// Counts one physics step for each call, which fits the default UpdateMode. At 0.02 s a step, a
// full 2 s lasts 100 steps, and it refills at the same rate unless the ground refills it at once.
void HoverControllable::UpdateEnergy() {
    if (HoverResetOnGrounded && Groundable->Grounded()) {
        _hoverEnergy = HoverDuration;
    } else if (_hovering) {
        _hoverEnergy = Clamp(_hoverEnergy - Time::PhysicsStep(), 0, HoverDuration);
    } else if (Time::Now() >= _hoverRechargeTime) {
        _hoverEnergy = std::min(_hoverEnergy + Time::PhysicsStep(), HoverDuration);
    }
}

void HoverControllable::Lift() {
    // Gravity points down, so the minus turns the force upward. With gravity at -9.81, a scale of
    // 2 and a base force of 1, it is 19.62, twice the weight of a body of mass 1.
    float force = -HoverGravityScale * Physics::Gravity().y * HoverBaseForce;
    if (UseUpwardSpeedFalloff) force *= UpwardSpeedFalloff.Evaluate(Body->Velocity().y);
    if (UseEnergyFractionFalloff) force *= EnergyFractionFalloff.Evaluate(EnergyFraction());
    Body->AddForce(Direction::Up * force);
}

void HoverControllable::LateUpdate() {
    // Without this call the flag for a physics step would never clear, and the late modes would
    // not run.
    ControllableBehaviour::LateUpdate();
    // Spawned at the first hover and then kept: between hovers it is only turned down, so that
    // particles and sound can fade.
    if (_hovering && !_hoverEffect) SpawnEffect();
    if (!_hoverEffect) return;
    if (_hoverRate) _hoverRate->SetRate(_hovering ? 1 : 0);
    if (_hoverAudio) {
        _hoverAudio->Volume = SmoothDamp(_hoverAudio->Volume, _hovering ? HoverVolume : 0,
                                         _hoverVolumeSmoothingVelocity, HoverVolumeSmoothTime, Infinity, Time::Delta());
    }
}

void HoverControllable::SpawnEffect() {
    _hoverEffect = Pools::ObjectPool::GetEffectAt(HoverEffectPrefab, Host(), Groundable->Feet, true);
    // The reference stays empty, so the next late update in a hover tries again.
    if (!_hoverEffect) return;
    _hoverRate = _hoverEffect->GetComponent<Particles::ParticleEmissionRate>();
    _hoverAudio = _hoverEffect->GetComponent<AudioSource>();
    // Starts silent, so that the smoothing in LateUpdate fades it in.
    if (_hoverAudio) _hoverAudio->Volume = 0;
    _hoverVolumeSmoothingVelocity = 0;
}

void HoverControllable::OnDisable() {
    // Disabling can also happen during teardown, when the pool may already be gone.
    if (_hoverEffect && Pools::ObjectPool::HasInstance()) Pools::ObjectPool::CleanupEffect(_hoverEffect, false);
}

}
