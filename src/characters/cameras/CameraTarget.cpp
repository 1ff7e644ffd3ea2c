/*
 * Decides which objects the camera frames and how strongly. An attacher takes a CameraTarget from
 * the pool when its object comes near the focus, and detaches it when the object is destroyed. The
 * target checks at intervals whether it should be active, eases its weight every frame while it
 * is, and registers with the camera controller. A CameraTargetGroup listens to the controller's
 * events and copies each active target's weight and radius into the virtual camera's group, scaled
 * by a warmup.
 */
#include "characters/cameras/CameraTarget.h"

#include "characters/cameras/CameraController.h"
#include "characters/quorvel/QuorvelManager.h"
#include "framework/pools/ObjectPool.h"
#include "interaction/damage/Damageable.h"
#include "platform/cameras/TargetGroup.h"

namespace Corvantis::Cameras {

using Pools::ObjectPool;

void CameraTarget::Describe(TypeBuilder<CameraTarget>& type) {
    type.Field("Transform", &CameraTarget::Transform)
        .Field("ActivationCheckInterval", &CameraTarget::ActivationCheckInterval)
        .Field("ActivationAllowed", &CameraTarget::ActivationAllowed)
        .Field("HasActivationDistance", &CameraTarget::HasActivationDistance)
        .Field("ActivationDistance", &CameraTarget::ActivationDistance)
        .Field("CleanupWhenDetached", &CameraTarget::CleanupWhenDetached)
        .Field("BaseWeight", &CameraTarget::BaseWeight)
        .Field("UseWeightForDistance", &CameraTarget::UseWeightForDistance)
        .Field("WeightForDistance", &CameraTarget::WeightForDistance)
        .Field("WeightSmoothTime", &CameraTarget::WeightSmoothTime)
        .Field("DeactivationWeightThreshold", &CameraTarget::DeactivationWeightThreshold)
        .Field("Radius", &CameraTarget::Radius)
        .Property("Weight", &CameraTarget::Weight)
        .Operation("SetActivationAllowed", &CameraTarget::SetActivationAllowed)
        .Operation("AllowActivation", &CameraTarget::AllowActivation)
        .Operation("DisallowActivation", &CameraTarget::DisallowActivation)
        .Operation("AllowActivationWithDelay", &CameraTarget::AllowActivationWithDelay)
        .Operation("DisallowActivationWithDelay", &CameraTarget::DisallowActivationWithDelay);
}

// Prefers the current creature's position. Without a creature it falls back on the controller,
// which must exist then.
Vector3 CameraTarget::Focus() {
    const Ref<Creatures::Quorvel> creature = Creatures::QuorvelManager::Current();
    return creature ? creature->Host().Position() : CameraController::Instance()->Focus();
}

void CameraTarget::Awake() {
    if (!Transform) Transform = Host();
}

void CameraTarget::OnEnable() {
    UpdateBehaviour::OnEnable();
    // A target from the pool may have been used before, so it starts with no weight, inactive and
    // attached. Resetting _active without an event is right here because OnDisable has already
    // left the controller's list.
    _weight = _weightSmoothingVelocity = 0;
    _active = _detached = false;
}

void CameraTarget::OnDisable() {
    UpdateBehaviour::OnDisable();
    // Goes to the controller directly and leaves _active set, which OnEnable clears. The
    // controller may already be gone when the scene closes.
    if (_active && CameraController::HasInstance()) CameraController::Instance()->RemoveActiveTarget(this);
}

bool CameraTarget::ShouldBeActive() const {
    // A detached target that is to be cleaned up counts as unwanted at any distance, which is what
    // starts its fade.
    if (!ActivationAllowed || (_detached && CleanupWhenDetached)) return false;
    return !HasActivationDistance || DistanceFromFocus() <= ActivationDistance;
}

void CameraTarget::UpdateSliced() {
    if (Time::Now() < _nextActivationCheck) return;
    _nextActivationCheck = Time::Now() + ActivationCheckInterval;
    // An unwanted target stays active until its weight has eased down to the threshold, so the
    // camera lets go of it gradually. With a threshold of 0.01, one at 0.4 is kept and one at 0.01
    // is dropped.
    SetActive(ShouldBeActive() || (_active && _weight > DeactivationWeightThreshold));
    // Comes after SetActive, so a detached target returns to the pool once its fade is over, or at
    // this check if it was not active.
    if (!_active && _detached && CleanupWhenDetached) ObjectPool::Cleanup(Host());
}

void CameraTarget::UpdatePerFrame() {
    float wanted = ShouldBeActive() ? BaseWeight : 0;
    // With an ActivationDistance of 30, a target 15 units away reads the curve at 0.5. The curve
    // applies even when HasActivationDistance is off, so the distance must still be set.
    if (UseWeightForDistance) wanted *= WeightForDistance.Evaluate(DistanceFromFocus() / ActivationDistance);
    _weight = SmoothDamp(_weight, wanted, _weightSmoothingVelocity, WeightSmoothTime, Infinity, Time::Delta());
}

void CameraTarget::SetActive(bool active) {
    // Listeners hear of real changes and not of every check, since an unchanged state ends here.
    if (std::exchange(_active, active) == active) return;
    // The weight is eased while the target is active. An inactive one needs just the sliced check.
    SetCanUpdatePerFrame(active);
    if (active) return CameraController::Instance()->AddActiveTarget(this);
    CameraController::Instance()->RemoveActiveTarget(this);
    // The next activation fades in from nothing, without leftover speed.
    _weight = _weightSmoothingVelocity = 0;
}

void CameraTarget::Detach() {
    // Unparenting lets the target outlive its object, and a second call does nothing. The fade and
    // cleanup follow from the next activation check.
    if (!std::exchange(_detached, true)) Host().SetParent(nullptr);
}

Routine CameraTarget::AllowAfter(bool allowed, float delay) {
    co_await Seconds(delay);
    // Takes effect when the delay ends, overriding whatever was set in the meantime.
    SetActivationAllowed(allowed);
}

void CameraTargetAttacher::Describe(TypeBuilder<CameraTargetAttacher>& type) {
    type.Field("Transform", &CameraTargetAttacher::Transform)
        .Field("Damageable", &CameraTargetAttacher::Damageable)
        .Field("AttachmentCheckInterval", &CameraTargetAttacher::AttachmentCheckInterval)
        .Field("AttachmentDistance", &CameraTargetAttacher::AttachmentDistance)
        .Field("CameraTargetPrefab", &CameraTargetAttacher::CameraTargetPrefab);
}

void CameraTargetAttacher::Start() {
    UpdateBehaviour::Start();
    if (!Transform) Transform = Host();
    if (!Damageable) Damageable = GetComponentInParent<Damage::Damageable>();
    // The target is let go at the moment of destruction, before the object itself is disabled or
    // pooled.
    if (Damageable) Damageable->OnDestroyed.Add(this, &CameraTargetAttacher::DetachTarget);
}

void CameraTargetAttacher::OnDisable() {
    UpdateBehaviour::OnDisable();
    // Left below the object, it would be joined by another each time that the object came back.
    if (_target && _target->Host().Parent() == Transform) ObjectPool::Cleanup(_target, /*unparent*/ false);
    // Forgotten even when it was not cleaned up, so the next enabling can attach a new one.
    _target = nullptr;
}

float CameraTargetAttacher::DistanceFromFocus() const {
    return CameraController::Instance()->DistanceFromFocus(*Transform);
}

void CameraTargetAttacher::UpdateSliced() {
    if (Time::Now() < _nextAttachmentCheck) return;
    _nextAttachmentCheck = Time::Now() + AttachmentCheckInterval;
    // A destroyed object gets no new target, which matters because DetachTarget has just emptied
    // _target.
    if (Attached() || (Damageable && Damageable->IsDestroyed()) || DistanceFromFocus() > AttachmentDistance) return;
    _target = ObjectPool::GetComponentAt(CameraTargetPrefab, Transform, /*reparent*/ true);
}

void CameraTargetAttacher::DetachTarget() {
    // _target is emptied before detaching, so a later OnDisable does not clean up the target while
    // it is still fading out.
    if (_target) std::exchange(_target, nullptr)->Detach();
}

void CameraTargetGroup::Describe(TypeBuilder<CameraTargetGroup>& type) {
    type.Field("Group", &CameraTargetGroup::Group)
        .Field("WarmupDelay", &CameraTargetGroup::WarmupDelay)
        .Field("WarmupDuration", &CameraTargetGroup::WarmupDuration)
        .Field("UseWarmupCurve", &CameraTargetGroup::UseWarmupCurve)
        .Field("WarmupCurve", &CameraTargetGroup::WarmupCurve);
}

void CameraTargetGroup::OnEnable() {
    // Set before any target is added, because AddTarget already reads the warmup.
    _warmupStartTime = Time::Now() + WarmupDelay;
    const Ref<CameraController> camera = CameraController::Instance();
    if (!camera) return;
    camera->ActiveTargetAdded.Add(this, &CameraTargetGroup::AddTarget);
    camera->ActiveTargetRemoved.Add(this, &CameraTargetGroup::RemoveTarget);
    // Targets that became active before this point raised their event unheard, so they are taken
    // from the list.
    for (const Ref<CameraTarget> target : camera->Targets()) AddTarget(target);
}

void CameraTargetGroup::OnDisable() {
    if (!CameraController::HasInstance()) return;
    // Unsubscribes first, so that no target can join while the list is being emptied.
    CameraController::Instance()->ActiveTargetAdded.Remove(this);
    CameraController::Instance()->ActiveTargetRemoved.Remove(this);
    while (!_targets.empty()) RemoveTarget(_targets.back());
}

void CameraTargetGroup::AddTarget(Ref<CameraTarget> target) {
    _targets.push_back(target);
    Group->AddMember(target->Transform, Warmup() * target->Weight(), target->Radius);
}

// The target is taken by value because OnDisable passes an element of _targets itself, which the
// erase would otherwise change before its Transform is read.
void CameraTargetGroup::RemoveTarget(Ref<CameraTarget> target) {
    std::erase(_targets, target);
    if (Group && target) Group->RemoveMember(target->Transform);
}

float CameraTargetGroup::Warmup() const {
    const float elapsed = Time::Now() - _warmupStartTime;
    // With a delay of 1 and a duration of 4, three seconds after enabling elapsed is 2 and the
    // fraction 0.5. During the delay elapsed is negative and gives 0. Without a duration the
    // warmup jumps from 0 to 1 when the delay ends.
    const float fraction = WarmupDuration > 0 ? Clamp01(elapsed / WarmupDuration) : elapsed >= 0 ? 1 : 0;
    // The curve is left out at 1, so a finished warmup gives full weight whatever value the curve
    // ends on.
    return UseWarmupCurve && fraction < 1 ? WarmupCurve.Evaluate(fraction) : fraction;
}

void CameraTargetGroup::Update() {
    const float warmup = Warmup();
    for (const Ref<CameraTarget> target : _targets) {
        // The group holds copies of weight and radius, so they are written again each update.
        // Members are matched by Transform, and a target whose member is missing is skipped.
        const auto member = std::ranges::find(Group->Members, target->Transform, &TargetGroup::Member::Target);
        if (member != Group->Members.end()) *member = {target->Transform, warmup * target->Weight(), target->Radius};
    }
}

}
