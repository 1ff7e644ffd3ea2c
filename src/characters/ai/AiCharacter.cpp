/*
 * Switches the character's object off and on by its distance from the camera's focus, and hands
 * variables to its behaviour tree. Start enters it for sliced updates if it may hibernate, and
 * each of those compares the distance with the state it remembers. The test comes from the update
 * manager because it has to go on while the object is off.
 */
#include "characters/ai/AiCharacter.h"

#include "characters/cameras/CameraController.h"
#include "framework/math/MathUtil.h"
#include "framework/pools/ObjectPool.h"
#include "interaction/damage/Damageable.h"
#include "platform/behaviour/BehaviourTree.h"

namespace Corvantis::Ai {

void AiCharacter::Describe(TypeBuilder<AiCharacter>& type) {
    type.Base<Character>()
        .Field("CanHibernate", &AiCharacter::CanHibernate)
        .Field("HibernateDistance", &AiCharacter::HibernateDistance)
        .Property("IsHibernating", &AiCharacter::IsHibernating)
        .Operation("SetBehaviourTarget", &AiCharacter::SetBehaviourTarget);
}

Ref<BehaviourTree> AiCharacter::BehaviourTree() {
    if (!_behaviourTree) _behaviourTree = GetComponent<Corvantis::BehaviourTree>();
    return _behaviourTree;
}

void AiCharacter::SetBehaviourVariable(std::string_view name, BehaviourData value) {
    // Without a tree the value is dropped.
    if (const Ref<Corvantis::BehaviourTree> tree = BehaviourTree()) tree->SetVariable(name, std::move(value));
}

void AiCharacter::SetCanUpdateSliced(bool value) {
    // Only the change to true registers, so setting true again does not enter it a second time.
    if (value && !_canUpdateSliced) {
        if (const Ref<Updates::UpdateManager> updates = Updates::UpdateManager::Instance())
            updates->RegisterForSlicedUpdates(*this);
    }
    _canUpdateSliced = value;
}

void AiCharacter::Start() {
    if (CanHibernate) SetCanUpdateSliced(true);
}

void AiCharacter::OnEnable() {
    // Something else has switched it on, so that waking it is no longer hibernation's business.
    _hibernating = false;
}

void AiCharacter::OnDestroy() {
    Character::OnDestroy();
    // CanUpdateSliced now answers false, which lets the manager drop it.
    _canUpdateSliced = false;
}

void AiCharacter::UpdateSliced() {
    const Ref<Cameras::CameraController> camera = Cameras::CameraController::Instance();
    // In these cases the object stays as it is, on or off.
    if (!CanHibernate || !camera || (Damageable && Damageable->IsDestroyed())) return;
    // One threshold serves both ways: at 30 it sleeps from exactly 30 outwards and wakes at 29.9.
    const bool hibernate = VectorExtensions::LateralDistanceTo(camera->Focus(), Host().Position()) >= HibernateDistance;
    if (hibernate == _hibernating) return;

    SceneObject& host = Host();
    if (hibernate) {
        // One that something else has switched off, such as the pool that took it back, is not asleep.
        if (!host.IsActive()) return;
        host.SetActive(false);
        _hibernating = true;
    } else {
        _hibernating = false;
        // An object that went back to the pool while asleep stays off, as only the pool may bring
        // it out again.
        if (!Pools::ObjectPool::IsReturned(&host)) host.SetActive(true);
    }
}

}
