/*
 * Turns physics contacts into kills: an event that passes the armed state and the filters starts a
 * routine, which waits out the delay and then kills the other object, this one, or both. The
 * filters are tested at the contact and not again after the delay. The armed and reflected flags
 * also choose the destruction effect for the damageable on this object, so code that changes them
 * calls UpdateDestructionEffect afterwards.
 */
#include "interaction/damage/DestroyOnTrigger.h"

#include "framework/extensions/ListExtensions.h"
#include "framework/pools/ObjectPool.h"
#include "interaction/damage/Damageable.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace Corvantis::Damage {

void DestroyOnTrigger::Describe(TypeBuilder<DestroyOnTrigger>& type) {
    type.Field("ArmedOnEnable", &DestroyOnTrigger::ArmedOnEnable)
        .Field("ActivatedByTriggers", &DestroyOnTrigger::ActivatedByTriggers)
        .Field("ActivatedByCollisions", &DestroyOnTrigger::ActivatedByCollisions)
        .Field("DestroySelf", &DestroyOnTrigger::DestroySelf)
        .Field("DestroyOther", &DestroyOnTrigger::DestroyOther)
        .Field("DestroyOnlyDamageables", &DestroyOnTrigger::DestroyOnlyDamageables)
        .Field("DestroyDelay", &DestroyOnTrigger::DestroyDelay)
        .Field("CleanupOnlyPooled", &DestroyOnTrigger::CleanupOnlyPooled)
        .Field("UseLayerMask", &DestroyOnTrigger::UseLayerMask)
        .Field("LayerMask", &DestroyOnTrigger::LayerMask)
        .Field("UseTag", &DestroyOnTrigger::UseTag)
        .Field("Tag", &DestroyOnTrigger::Tag)
        .Field("UseName", &DestroyOnTrigger::UseName)
        .Field("Name", &DestroyOnTrigger::Name)
        .Field("Damager", &DestroyOnTrigger::Damager)
        .Field("DisarmedDestructionEffect", &DestroyOnTrigger::DisarmedDestructionEffect)
        .Field("ArmedDestructionEffect", &DestroyOnTrigger::ArmedDestructionEffect)
        .Field("ReflectedDestructionEffect", &DestroyOnTrigger::ReflectedDestructionEffect)
        .Property("IsArmed", &DestroyOnTrigger::IsArmed)
        .Property("IsReflected", &DestroyOnTrigger::IsReflected)
        .Operation("Arm", &DestroyOnTrigger::Arm)
        .Operation("Disarm", &DestroyOnTrigger::Disarm)
        .Operation("SetArmed", &DestroyOnTrigger::SetArmed)
        .Operation("Reflect", &DestroyOnTrigger::Reflect)
        .Operation("AddIgnored", &DestroyOnTrigger::AddIgnored)
        .Operation("RemoveIgnored", &DestroyOnTrigger::RemoveIgnored);
}

void DestroyOnTrigger::Arm(float delay) {
    if (!_armed) StartRoutine(ArmAfter(delay));
}

void DestroyOnTrigger::SetArmed(bool armed) {
    // Set before the update, which reads it. The reflected flag stays as it was; OnEnable is where
    // it is cleared.
    _armed = armed;
    UpdateDestructionEffect();
}

void DestroyOnTrigger::Reflect() {
    if (!_armed) return;
    _reflected = true;
    UpdateDestructionEffect();
}

void DestroyOnTrigger::OnEnable() {
    // The ignore list lasts for one enabling, so objects have to be added again after each.
    _ignored.clear();
    // Compiled once here, so a changed Name or UseName=true counts from the next enabling.
    if (UseName) _namePattern.Compile(Name, Regex::Case::Ignore, *this);
    _reflected = false;
    // Also when it is still armed, or a pooled shot would keep the effect of having been reflected.
    SetArmed(ArmedOnEnable);
}

void DestroyOnTrigger::OnTriggerEnter(Collider& other) {
    if (ActivatedByTriggers && IsSetOffBy(other.Host())) StartRoutine(Destruct(other.Host()));
}

void DestroyOnTrigger::OnCollisionEnter(const Collision& collision) {
    if (!ActivatedByCollisions || !collision.Collider) return;
    if (SceneObject& other = collision.Collider->Host(); IsSetOffBy(other)) StartRoutine(Destruct(other));
}

Routine DestroyOnTrigger::ArmAfter(float delay) {
    if (delay > 0) co_await Seconds(delay);
    SetArmed(true);
}

// Each filter that is switched on has to pass, and one that is off lets everything through. With
// UseLayerMask and UseTag both on, an object in the right layer but with another tag sets nothing
// off.
bool DestroyOnTrigger::IsSetOffBy(SceneObject& object) const {
    return _armed && (!UseLayerMask || LayerMask.Contains(object.Layer())) && (!UseTag || object.Tag() == Tag) &&
           (!UseName || _namePattern.IsMatch(object.Name())) && !ListExtensions::ContainsReference(_ignored, object);
}

// Takes a Ref because the object may be gone once the delay is over; Kill tests it.
Routine DestroyOnTrigger::Destruct(Ref<SceneObject> other) {
    if (DestroyDelay > 0) co_await Seconds(DestroyDelay);
    if (DestroyOther) Kill(other);
    // This object goes last, since disabling the component stops its routines, this one included.
    if (DestroySelf) Kill(Host());
}

void DestroyOnTrigger::Kill(Ref<SceneObject> victim) {
    if (!victim) return;
    // A damageable takes the kill whatever the two cleanup options say; they matter only for
    // victims without one. With CleanupOnlyPooled on, such a victim is left alone unless the pool
    // contains it.
    if (const Ref<Damageable> damageable = victim->GetComponent<Damageable>()) {
        const auto own = victim->GetComponent<Corvantis::Damage::Damager>();
        damageable->Kill(own ? own : Damager);
    } else if (!DestroyOnlyDamageables && (!CleanupOnlyPooled || Pools::ObjectPool::Contains(victim))) {
        Pools::ObjectPool::Cleanup(victim, false);
    }
}

void DestroyOnTrigger::UpdateDestructionEffect() {
    const Ref<Damageable> own = GetComponent<Damageable>();
    if (!DestroySelf || !own) return;
    Ref<DestructionEffect> effect = _armed ? ArmedDestructionEffect : DisarmedDestructionEffect;
    // Without a reflected effect of its own, a reflected shot keeps the armed one.
    if (_armed && _reflected && ReflectedDestructionEffect) effect = ReflectedDestructionEffect;
    // An unset effect leaves the prefab that the damageable already has.
    if (effect) own->DestructionEffectPrefab = effect;
}

}
