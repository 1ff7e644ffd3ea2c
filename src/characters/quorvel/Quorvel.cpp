/*
 * Runs a creature's arrival, departure, sinking, death and regeneration. Activate sets _activated
 * and starts a teleport, in which ActivationRoutine drops the avatar, gives the creature to the
 * player and later ends its invulnerability. Deactivate clears the flag, and DeactivationRoutine
 * lifts the avatar and switches the object off. These routines can overlap, so they look at
 * _activated again after a wait to learn whether they are still wanted. Damage and healing push
 * back the time at which UpdateRegeneration next heals.
 */
#include "characters/quorvel/Quorvel.h"

#include "characters/control/RunningControllable.h"
#include "framework/pools/ObjectPool.h"
#include "gameflow/gameplay/GameplayManager.h"
#include "gameflow/progress/ProgressManager.h"
#include "interaction/damage/Damageable.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Texture.h"
#include "platform/tween/Tween.h"
#include "world/environment/EnvironmentCamera.h"
#include "world/environment/EnvironmentManager.h"
#include "world/shadows/Shadow.h"

namespace Corvantis::Creatures {

using Control::SetSimulated;

namespace {

/// The avatar drops from this height, out of sight, and returns to it, in this many seconds.
constexpr float TeleportHeight = 20;
constexpr float TeleportDuration = 0.25f;
/// Seconds after its arrival in which nothing hurts it.
constexpr float GracePeriod = 2;

void StartOnGameplayManager(Routine routine) {
    Gameplay::GameplayManager::Instance()->StartRoutine(std::move(routine));
}

/// No method, since those end with their creature: the view must stay where it died until another camera takes over.
Routine CameraCleanupRoutine(Ref<VirtualCamera> camera) {
    camera->SetPriority(0);
    // Detached from the creature, so that it does not leave the scene along with the body.
    camera->Host().SetParent(nullptr);
    co_await Seconds(5);
    // The camera may have gone during the wait, so it is tested again before it is used.
    if (camera && Quorvel::IsRoundPlaying()) Destroy(camera->Host());
}

}

void Quorvel::Describe(TypeBuilder<Quorvel>& type) {
    type.Base<PlayerCharacter>()
        .Field("Origin", &Quorvel::Origin)
        .Field("Running", &Quorvel::Running)
        .Field("Shadow", &Quorvel::Shadow)
        .Field("FollowCamera", &Quorvel::FollowCamera)
        .Field("Name", &Quorvel::Name)
        .Field("UiIcon", &Quorvel::UiIcon)
        .Field("UiColor", &Quorvel::UiColor)
        .Field("Element", &Quorvel::Element)
        .Field("CanRegenerate", &Quorvel::CanRegenerate)
        .Field("RegenerationDamageCooldown", &Quorvel::RegenerationDamageCooldown)
        .Field("RegenerationHealedCooldown", &Quorvel::RegenerationHealedCooldown)
        .Field("RegenerateWhenActive", &Quorvel::RegenerateWhenActive)
        .Field("ActiveRegenerationAmount", &Quorvel::ActiveRegenerationAmount)
        .Field("ActiveRegenerationInterval", &Quorvel::ActiveRegenerationInterval)
        .Field("RegenerateWhenInactive", &Quorvel::RegenerateWhenInactive)
        .Field("InactiveRegenerationAmount", &Quorvel::InactiveRegenerationAmount)
        .Field("InactiveRegenerationInterval", &Quorvel::InactiveRegenerationInterval)
        .Field("PortalInEffect", &Quorvel::PortalInEffect)
        .Field("PollutionCleanupColor", &Quorvel::PollutionCleanupColor)
        .Field("OnTeleportIn", &Quorvel::OnTeleportIn)
        .Field("OnTeleportArrived", &Quorvel::OnTeleportArrived)
        .Field("OnTeleportComplete", &Quorvel::OnTeleportComplete)
        .Field("OnTeleportOut", &Quorvel::OnTeleportOut)
        .Field("OnKilled", &Quorvel::OnKilled)
        .Property("Activated", &Quorvel::Activated);
}

void Quorvel::Awake() {
    PlayerCharacter::Awake();
    _controllableBehaviours = Host().GetComponentsInChildren<ControllableBehaviour>();
    // The search can find the creature itself. Its own controller is set by the base class, so
    // only the other parts stay in the list.
    std::erase(_controllableBehaviours, Ref<ControllableBehaviour>(this));
    if (!Origin) Origin = Host();
    if (!Running) Running = GetComponent<Control::RunningControllable>();
    if (!FollowCamera) FollowCamera = GetComponentInChildren<VirtualCamera>(Search::IncludeInactive);
    if (!Shadow) Shadow = GetComponentInChildren<Shadows::Shadow>();

    if (Damageable) {
        Damageable->OnDamaged.Add(this, [this] { PostponeRegeneration(RegenerationDamageCooldown); });
        Damageable->OnHealed.Add(this, [this] {
            // Healing done by Regenerate is left out, so that only healing from elsewhere holds
            // regeneration back.
            if (!_regenerating) PostponeRegeneration(RegenerationHealedCooldown);
        });
        Damageable->OnDestroyed.Add(this, &Quorvel::HandleQuorvelDestroyed);
    }
    if (Running) Running->OnMoved.Add(this, &Quorvel::HandleQuorvelMoved);
}

bool Quorvel::CanSelect() const {
    return !Damageable->IsDestroyed();
}

void Quorvel::RegisterWithPlayer() {
    PlayerCharacter::RegisterWithPlayer();
    ShareController();
}

void Quorvel::UnregisterWithPlayer() {
    PlayerCharacter::UnregisterWithPlayer();
    ShareController();
}

// Passes on what the base class has just set, so both callers must call the base first. After
// UnregisterWithPlayer that is null, which cuts the parts off too.
void Quorvel::ShareController() {
    for (const Ref<ControllableBehaviour> part : _controllableBehaviours) {
        if (part) part->SetController(Controller());
    }
}

void Quorvel::Activate(Ref<Players::Player> player, Ref<Quorvel> previous) {
    // The flag must be set before the teleport, because TeleportIn refuses a creature that is not
    // activated. A second call changes nothing.
    if (std::exchange(_activated, true)) return;
    TeleportToPrevious(player, previous, 0);
    if (const auto progress = Progress::ProgressManager::Instance()) progress->Increment(ActivationProgressId());
    const auto environment = Environment::EnvironmentManager::Instance();
    if (environment && environment->Camera) environment->Camera->SetCleanupColorTarget(PollutionCleanupColor);
}

void Quorvel::Deactivate() {
    // The manager calls this on every creature but the chosen one, so those that are already out
    // must be left alone.
    if (!std::exchange(_activated, false)) return;
    StartOnGameplayManager(DeactivationRoutine());
    OnTeleportOut.Raise();
}

void Quorvel::TeleportToPrevious(Ref<Players::Player> player, Ref<Quorvel> previous, float delay) {
    const SceneObject& place = previous && previous->CanSelect() ? previous->Host() : Host();
    // The pose is handed on by value, so it stays fixed whatever the previous creature does during
    // the delay.
    TeleportIn(player, place.Position(), place.Rotation(), delay);
}

void Quorvel::TeleportTo(Vector3 position, Quaternion rotation, float delay) {
    if (!_activated) return;
    // Read before the release, since SetControlled(nullptr) also clears this creature's Player().
    // ActivationRoutine gives control back after the landing.
    const Ref<Players::Player> player = Player();
    if (player) player->SetControlled(nullptr);
    TeleportIn(player, position, rotation, delay);
}

void Quorvel::TeleportIn(Ref<Players::Player> player, Vector3 position, Quaternion rotation, float delay) {
    if (!_activated) return;
    // Both routines wait for the same delay side by side: one brings the creature, the other the
    // portal effect at the same pose.
    StartOnGameplayManager(ActivationRoutine(position, rotation, player, delay));
    StartOnGameplayManager(TeleportInRoutine(position, rotation, delay));
    OnTeleportIn.Raise();
}

void Quorvel::Sink(float duration) {
    StartOnGameplayManager(SinkRoutine(duration));
}

void Quorvel::PrepareForLevelExit() {
    MoveAvatar(4, 2);
    if (Hud) Hud->SetActive(false);
}

// Without a delay, the player gets control after about 0.1 + 0.25 = 0.35 seconds, and the creature
// can be hurt again after about 2.35. Physics stays off until the landing, so that it does not act
// on the body during the drop.
Routine Quorvel::ActivationRoutine(Vector3 position, Quaternion rotation, Ref<Players::Player> player, float delay) {
    if (delay > 0) {
        Host().SetActive(false);
        co_await Seconds(delay);
        // Here and below: another creature may have been chosen meanwhile, and must keep the player.
        if (!_activated) co_return;
    }
    Host().SetActive(true);
    HideShadow(true);
    Damageable->SetDanger(false);
    Damageable->SetInvulnerable(true);
    SetSimulated(*Body, false);
    if (FollowCamera) FollowCamera->Host().SetActive(true);
    // A rise from an earlier departure may still be running and would overwrite the height set
    // next.
    Tweens::Kill(Avatar);
    Avatar->SetLocalPosition({0, TeleportHeight, 0});
    Host().SetPose(position, rotation);
    co_await Seconds(0.1f);
    if (!_activated) co_return;

    MoveAvatar(0, TeleportDuration, Ease::OutQuad);
    co_await Seconds(TeleportDuration);
    // A creature that has died in the meantime must not receive the player either.
    if (!_activated || !CanSelect()) co_return;

    SetSimulated(*Body, true);
    if (player) player->SetControlled(this);
    OnTeleportArrived.Raise();
    if (Shadow) Shadow->Show();
    co_await Seconds(GracePeriod);

    Damageable->SetInvulnerable(false);
    OnTeleportComplete.Raise();
}

Routine Quorvel::TeleportInRoutine(Vector3 position, Quaternion rotation, float delay) {
    co_await Seconds(delay);
    Pools::ObjectPool::GetEffectAt(PortalInEffect, Host(), position, rotation);
}

Routine Quorvel::DeactivationRoutine() {
    Damageable->SetInvulnerable(true);
    SetSimulated(*Body, false);
    MoveAvatar(TeleportHeight, TeleportDuration);
    HideShadow();
    co_await Seconds(TeleportDuration);
    // It was activated again during the rise. ActivationRoutine now drives the avatar and the
    // body, and switching the object off would hide the creature in play.
    if (_activated) co_return;

    SetSimulated(*Body, true);
    Host().SetActive(false);
}

// Leaves physics off and the avatar 3 below its base. The next ActivationRoutine resets the height
// and, once it has landed, turns physics on again.
Routine Quorvel::SinkRoutine(float duration) {
    Damageable->SetDanger(true);
    SetSimulated(*Body, false);
    MoveAvatar(-3, duration);
    HideShadow();
    co_await Seconds(duration);
    Damageable->SetDanger(false);
}

void Quorvel::HandleQuorvelDestroyed() {
    // Started on the creature itself, unlike the teleports, so it ends with the creature. The
    // camera's clean-up has to outlast it and therefore runs on the gameplay manager.
    StartRoutine(DestructionRoutine());
    OnKilled.Raise(this);
}

// The body lies still for 1 second, rises slowly to 1 in 0.5 and then leaves upwards in 0.25, so
// it is handed to the pool about 1.75 seconds after the death.
Routine Quorvel::DestructionRoutine() {
    // Takes the controller away at once, but clears only the creature's side of the link.
    SetPlayer(nullptr);
    if (FollowCamera) StartOnGameplayManager(CameraCleanupRoutine(FollowCamera));
    SetSimulated(*Body, false);
    co_await Seconds(1);

    MoveAvatar(1, 0.5f);
    co_await Seconds(0.5f);

    HideShadow();
    MoveAvatar(TeleportHeight, TeleportDuration);
    co_await Seconds(TeleportDuration);
    Pools::ObjectPool::Cleanup(Host());
}

void Quorvel::MoveAvatar(float height, float duration, Ease ease) {
    // Two tweens on one avatar would both write its height, so the latest call replaces what is
    // running.
    Tweens::Kill(Avatar);
    Tweens::LocalMoveY(*Avatar, height, duration).SetEase(ease);
}

void Quorvel::HideShadow(bool immediate) {
    if (Shadow) Shadow->Hide(immediate);
}

void Quorvel::HandleQuorvelMoved() {
    if (const auto progress = Progress::ProgressManager::Instance()) progress->Maximize("QuorvelMoved", 1);
}

// While regeneration is not wanted, the next time keeps moving ahead, so a creature that becomes
// eligible waits a full interval before its first healing. The amount and the interval both follow
// whether it is in play.
void Quorvel::UpdateRegeneration() {
    if (ShouldRegenerate()) {
        if (Time::Now() < _nextRegenerationTime) return;
        Regenerate(_activated ? ActiveRegenerationAmount : InactiveRegenerationAmount);
    }
    _nextRegenerationTime = Time::Now() + (_activated ? ActiveRegenerationInterval : InactiveRegenerationInterval);
}

void Quorvel::Regenerate(float amount) {
    _regenerating = true;
    Damageable->HealToStartingHealth(amount);
    _regenerating = false;
}

void Quorvel::PostponeRegeneration(float delay) {
    // Can only move the time back, never forward. With the next healing due at 11, damage at 10.5
    // and a cooldown of 5 move it to 15.5; a healing that asks for 12.8 then changes nothing.
    _nextRegenerationTime = std::max(_nextRegenerationTime, Time::Now() + delay);
}

}
