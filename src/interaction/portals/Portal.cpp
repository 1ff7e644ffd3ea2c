/*
 * Runs a portal from the moment a creature enters its trigger. If the creature can use it, entry
 * starts the warmup routine, which ends in `Activate`; that teleports the selected creature or
 * asks the manager to spawn the one of the portal's element. If it cannot, the portal tries to
 * become its checkpoint instead. `_occupant` ties the trigger callbacks to teleporting and keeps a
 * creature that is already inside from setting the portal off again. Leaving the trigger stops the
 * warmup.
 */
#include "interaction/portals/Portal.h"

#include "characters/quorvel/QuorvelManager.h"
#include "framework/groups/ObjectGroup.h"
#include "framework/pools/ObjectPool.h"
#include "interaction/portals/PortalManager.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tween.h"

namespace Corvantis::Portals {

using Creatures::Quorvel;
using Creatures::QuorvelManager;

void Portal::Describe(TypeBuilder<Portal>& type) {
    type.Field("Emitter", &Portal::Emitter)
        .Field("Camera", &Portal::Camera)
        .Field("Icon", &Portal::Icon)
        .Field("Initial", &Portal::Initial)
        .Field("InitialElement", &Portal::InitialElement)
        .Field("Warmup", &Portal::Warmup)
        .Field("Cooldown", &Portal::Cooldown)
        .Field("CanSpawnOffset", &Portal::CanSpawnOffset)
        .Field("CanSpawnRadius", &Portal::CanSpawnRadius)
        .Field("CanSpawnMask", &Portal::CanSpawnMask)
        .Field("CanUseAsCheckpoint", &Portal::CanUseAsCheckpoint)
        .Field("CheckpointTriggerScale", &Portal::CheckpointTriggerScale)
        .Field("IsTeleporter", &Portal::IsTeleporter)
        .Field("Target", &Portal::Target)
        .Field("TargetId", &Portal::TargetId)
        .Field("TeleportDelay", &Portal::TeleportDelay)
        .Field("TeleportTrailDuration", &Portal::TeleportTrailDuration)
        .Field("TeleportInactiveIcon", &Portal::TeleportInactiveIcon)
        .Field("WarmupEffect", &Portal::WarmupEffect)
        .Field("ActivationEffect", &Portal::ActivationEffect)
        .Field("WarmupAbortEffect", &Portal::WarmupAbortEffect)
        .Field("SpawnEffect", &Portal::SpawnEffect)
        .Field("CantSpawnEffect", &Portal::CantSpawnEffect)
        .Field("DepartureEffect", &Portal::DepartureEffect)
        .Field("TeleportTrailEffect", &Portal::TeleportTrailEffect)
        .Field("ArrivalEffect", &Portal::ArrivalEffect)
        .Field("CheckpointEffect", &Portal::CheckpointEffect)
        .Field("OnActivated", &Portal::OnActivated)
        .Field("OnElementChanged", &Portal::OnElementChanged)
        .Field("OnTeleportArrival", &Portal::OnTeleportArrival)
        .Field("OnTeleportTargetChanged", &Portal::OnTeleportTargetChanged)
        .Property("Element", &Portal::Element)
        .Operation("SetElement", &Portal::SetElement)
        .Operation("SetTeleporterTarget", &Portal::SetTeleporterTarget)
        .Operation("TrySetCheckpoint", &Portal::TrySetCheckpoint)
        .Operation("Focus", &Portal::Focus)
        .Operation("Activate", &Portal::Activate);
}

void Portal::OnEnable() {
    UpdateBehaviour::OnEnable();
    // `Spawn` and `IsObstructed` use the emitter without a check, so it has to be filled in before
    // the manager can hand this portal out.
    if (!Emitter) Emitter = Host();
    if (const Ref<PortalManager> manager = PortalManager::Instance()) manager->Add(*this);
    SetCameraActive(false);
    // Enabling again returns the portal to its initial element, whatever `SetElement` made of it
    // meanwhile. Listeners hear of it if that is a change.
    SetElement(InitialElement);
    // A warmup from before the portal was disabled must not finish now, and a flag left set would
    // make the next warmup start without its effect.
    StopAllRoutines();
    _warmingUp = false;
    if (IsTeleporter) ConfigureTeleporter();
}

void Portal::OnDisable() {
    UpdateBehaviour::OnDisable();
    if (PortalManager::HasInstance()) PortalManager::Instance()->Remove(*this);
}

void Portal::SetElement(Creatures::Element element) {
    // The new element is stored before the event is raised, because listeners read it back through
    // `Element`. Setting the same element again raises nothing.
    if (std::exchange(_element, element) != element) OnElementChanged.Raise();
}

bool Portal::IsObstructed() const {
    // The offset goes through the emitter's transform and so turns with it, while the radius is
    // used as it stands. The emitter must be set, which `OnEnable` sees to.
    return Physics::CheckSphere(Emitter->TransformPoint(CanSpawnOffset), CanSpawnRadius, CanSpawnMask);
}

bool Portal::CanBeUsedBy(Ref<Quorvel> quorvel) const {
    // A teleport target opens the portal to creatures of any element. Without one, the portal
    // needs an element of its own that differs from the creature's.
    return quorvel && (HasTeleportTarget() || (_element != Creatures::Element::None && _element != quorvel->Element));
}

bool Portal::CanBeUsedAsCheckpointBy(Ref<Quorvel> quorvel) const {
    // The creature's last used portal does not qualify, so staying at a checkpoint or coming back
    // to it does not replay the effect.
    return CanUseAsCheckpoint && quorvel && quorvel->Element == _element && quorvel->LastUsedPortal().Get() != this;
}

bool Portal::TrySetCheckpointFor(Ref<Quorvel> quorvel) {
    if (!CanBeUsedAsCheckpointBy(quorvel)) return false;
    quorvel->SetLastUsedPortal(this);
    Play(CheckpointEffect);
    return true;
}

bool Portal::TrySetCheckpoint() {
    return TrySetCheckpointFor(QuorvelManager::Current());
}

void Portal::OnTriggerEnter(Collider& other) {
    const Ref<Quorvel> quorvel = other.GetComponentInParent<Quorvel>();
    // The occupant is passed over whether it is waiting out the warmup, has several colliders that
    // enter one by one, or was just teleported here.
    if (!quorvel || quorvel == _occupant) return;
    if (CanBeUsedBy(quorvel)) {
        _occupant = quorvel;
        // A second creature that enters during a warmup starts the wait anew. With a warmup of 1 s
        // and entries at 0 s and 0.4 s, the portal activates at 1.4 s, not twice.
        StopAllRoutines();
        StartRoutine(ActivateAfterWarmup());
    } else if (!TrySetCheckpointFor(quorvel) && Time::Now() >= _nextSpawnTime) {
        // Reached too by a creature whose last used portal is this one. One that has just spawned
        // here is such a creature, and the time set in `Spawn` keeps it from being greeted with a
        // refusal.
        Play(CantSpawnEffect);
    }
}

void Portal::OnTriggerExit(Collider& other) {
    const Ref<Quorvel> quorvel = other.GetComponentInParent<Quorvel>(Search::IncludeInactive);
    // Cleared ahead of the check below, because a creature that arrived by teleport may not be
    // able to use this portal and would otherwise remain the occupant after leaving.
    if (quorvel == _occupant) _occupant = nullptr;
    if (!CanBeUsedBy(quorvel)) return;
    StopAllRoutines();
    // The flag is down once the warmup has run out, so leaving after the activation plays no abort
    // effect.
    if (std::exchange(_warmingUp, false)) Play(WarmupAbortEffect);
}

Routine Portal::ActivateAfterWarmup() {
    // When a restart finds the flag still set, the effect from the first start is not played
    // again.
    if (!std::exchange(_warmingUp, true)) Play(WarmupEffect);
    co_await Seconds(Warmup);
    // Lowered before activating, since the activation may carry the creature out of the trigger
    // and that exit must not pass for an abort.
    _warmingUp = false;
    Activate();
}

void Portal::UpdateSliced() {
    const Ref<Quorvel> selected = QuorvelManager::Current();
    const float scale = !CanBeUsedBy(selected) && CanBeUsedAsCheckpointBy(selected) ? CheckpointTriggerScale : 1;
    // The scale starts at 1, so a portal that has not needed the larger reach does not look up its
    // collider.
    if (std::exchange(_triggerScale, scale) == scale) return;
    if (!_trigger) {
        _trigger = GetComponent<SphereCollider>();
        // Taken once, before the first resize, so that scales do not multiply. A radius of 2 grows
        // to 10 at scale 5 and returns to 2, however often that repeats.
        _triggerBaseRadius = _trigger->Radius();
    }
    _trigger->SetRadius(_triggerBaseRadius * scale);
}

void Portal::Spawn(Quorvel& quorvel) {
    quorvel.SetLastUsedPortal(this);
    quorvel.Host().SetPose(Emitter->Position(), Emitter->Rotation());
    SetCameraActive(false);
    // With a cooldown of 0.5 s, a spawn at 10 s holds back the refusal effect until 10.5 s.
    // Warmups and checkpoints are not held back.
    _nextSpawnTime = Time::Now() + Cooldown;
    Play(SpawnEffect);
}

void Portal::Activate() {
    if (IsTeleporter) {
        ActivateTeleporter();
    } else {
        ActivateForElement();
    }
    // The effect and the event follow even if no target was found or no creature was spawned, so
    // listeners cannot take them as proof that one moved.
    Play(ActivationEffect);
    OnActivated.Raise();
}

void Portal::ActivateForElement() {
    if (const Ref<QuorvelManager> manager = QuorvelManager::Instance())
        manager->TrySpawn(manager->GetQuorvelForElement(_element), this);
}

void Portal::ActivateTeleporter() {
    const Ref<Portal> target = GetTeleportTarget();
    if (!target) return;
    Play(DepartureEffect);
    // Not left to the trigger exit, so the creature can set this portal off again when it returns.
    _occupant = nullptr;
    if (const auto trail = Pools::ObjectPool::GetEffectAt(TeleportTrailEffect, Host(), Host().Position())) {
        // The pooled object may still carry the tween of an earlier trail, which would pull
        // against the new one.
        Tweens::Kill(trail->Host());
        Tweens::Move(trail->Host(), target->Host().Position(), TeleportTrailDuration).SetEase(Ease::InOutQuad);
    }
    // The selected creature travels, even if another one set the portal off.
    target->TeleportArrival(QuorvelManager::Current());
}

void Portal::TeleportArrival(Ref<Quorvel> quorvel) {
    // Must come before the move. With two portals that target each other, the arriving creature
    // would otherwise start the other's warmup and be sent straight back. Null empties the place.
    _occupant = quorvel;
    if (!quorvel) return;
    quorvel->TeleportTo(Host().Position(), quorvel->Host().Rotation(), TeleportDelay);
    Play(ArrivalEffect);
    OnTeleportArrival.Raise();
}

Ref<Portal> Portal::GetTeleportTarget() const {
    // An explicit target wins over the group. If it is this portal itself, the answer is null and
    // the group is not tried.
    if (Target) return Target.Get() != this ? Target : nullptr;
    const Ref<Groups::ObjectGroupsManager> groups = Groups::ObjectGroupsManager::Instance();
    if (TargetId.empty() || !groups) return {};
    // This portal may belong to the group it searches and would then be the closest at distance 0.
    const auto isOther = [&](Ref<SceneObject> object) { return object.Get() != &Host(); };
    Ref<SceneObject> closest;
    float distance = 0;
    groups->All[TargetId]->TryGetClosestWhere(Host().Position(), isOther, closest, distance);
    // The closest object alone is asked for a portal; if it has none, the next closest is not
    // tried.
    return closest ? closest->GetComponent<Portal>() : nullptr;
}

void Portal::SetTeleporterTarget(Ref<Portal> target) {
    if (std::exchange(Target, target) == target) return;
    ConfigureTeleporter();
    OnTeleportTargetChanged.Raise();
}

void Portal::ConfigureTeleporter() {
    const Ref<Portal> target = GetTeleportTarget();
    // The two icons are opposites: one shows while there is a target, the other while there is
    // none. This one is set first because the portal may lack the other.
    if (TeleportInactiveIcon) TeleportInactiveIcon->SetActive(!target);
    if (!Icon) return;
    Icon->SetActive(static_cast<bool>(target));
    // The direction is taken from where both portals are now. If either moves later, the icon
    // keeps it until the next configuration.
    if (target) Icon->SetRotation(LookRotation(Flattened(target->Host().Position() - Host().Position())));
}

void Portal::SetCameraActive(bool active) {
    if (Camera) Camera->Host().SetActive(active);
}

void Portal::Play(Ref<Pools::PooledEffect> effect) {
    Pools::ObjectPool::GetEffectAt(effect, Host(), Host(), true);
}

}
