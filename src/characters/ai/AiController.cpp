/*
 * Stores the movement and the aim that others set, and serves them as named axes. A world movement
 * is converted to input space once, when it is set, while the aim is kept in world space and
 * converted at each reading. An aim target takes precedence over an aimed direction. Expiry is
 * noticed only when WorldAim is called, which is why that const method changes mutable fields.
 */
#include "characters/ai/AiController.h"

#include "characters/ai/AiCharacter.h"
#include "characters/cameras/CameraController.h"
#include "characters/control/CarryingControllable.h"
#include "platform/behaviour/BehaviourTree.h"

namespace Corvantis::Ai {

namespace {

Vector2 InputOf(Vector3 world) {
    // The input's forward part, z, becomes y of the stick.
    const Vector3 input = Cameras::CameraController::WorldToInput(world);
    return {input.x, input.z};
}

}

void AiController::Describe(TypeBuilder<AiController>& type) {
    type.Base<BaseController>()
        .Field("Controllables", &AiController::Controllables)
        .Field("CanMoveWhileAiming", &AiController::CanMoveWhileAiming)
        .Property("Movement", &AiController::Movement)
        .Property("AimTarget", &AiController::AimTarget)
        .Property("AngleToAimTarget", &AiController::AngleToAimTarget)
        .Operation("RemoveAimTarget", &AiController::RemoveAimTarget);
}

void AiController::Awake() {
    BaseController::Awake();
    _character = GetComponent<AiCharacter>();
    // A list that was filled in beforehand is kept as it is, and only its entries get this
    // controller.
    if (Controllables.empty())
        Controllables = Host().GetComponentsInChildren<Control::ControllableBehaviour>(Search::IncludeInactive);
    for (const Ref<Control::ControllableBehaviour>& controllable : Controllables) {
        if (controllable) controllable->SetController(this);
    }
    if (const Ref<Control::CarryingControllable> carrying = GetComponent<Control::CarryingControllable>()) {
        carrying->OnPickedUp.Add(this, [this](Ref<Control::Carryable> carried) {
            // Once carried, the target is no longer something to aim at. Picking up another object
            // leaves the aim alone.
            if (carried && _aimTarget == Ref(&carried->Host())) RemoveAimTarget();
        });
    }
    // An aim that a task set lasts no longer than the tree that set it.
    if (const Ref<BehaviourTree> tree = GetComponent<BehaviourTree>())
        tree->Completed.Add(this, [this](TaskStatus) { RemoveAimTarget(); });
}

Vector2 AiController::Movement() const {
    // The stored movement is only hidden, and shows again once the target is gone. An aimed
    // direction without a target does not hold the machine still.
    return !CanMoveWhileAiming && _aimTarget ? Vector2() : _movement;
}

void AiController::SetMovement(Vector2 movement, float duration) {
    // The lock holds against every caller, including the one that made it: a movement set at 10
    // for 0.5 seconds cannot be replaced before 10.5, except after Reset.
    if (Time::Now() < _movementLockTime) return;
    _movement = movement;
    if (duration > 0) _movementLockTime = Time::Now() + duration;
}

void AiController::SetWorldMovement(Vector3 direction, float duration) {
    SetMovement(InputOf(direction), duration);
}

void AiController::SetAxis(std::string_view actionId, float value, float duration) {
    if (actionId == "Move Horizontal") {
        // The other axis keeps its value. Both share one lock, so a horizontal value set with a
        // duration also bars a vertical one until the time is up.
        SetMovement({value, _movement.y}, duration);
    } else if (actionId == "Move Vertical") {
        SetMovement({_movement.x, value}, duration);
    }
}

void AiController::SetAimTarget(Ref<SceneObject> target, float duration) {
    _aimTarget = target;
    // An expiry of 0 stands for none, here and for the aimed direction.
    _aimTargetExpiry = duration > 0 ? Time::Now() + duration : 0;
}

void AiController::SetWorldAim(Vector3 direction, float duration) {
    _aimDirection = Normalized(direction);
    _aimDirectionExpiry = duration > 0 ? Time::Now() + duration : 0;
}

void AiController::RemoveAimTarget() {
    // The expiries go with the aims, so that no old time is left to cut short a later one.
    _aimTarget = nullptr;
    _aimTargetExpiry = 0;
    _aimDirection = {};
    _aimDirectionExpiry = 0;
}

Vector3 AiController::WorldAim() const {
    // The target's expiry is tested before the direction's, so the call that forgets a target
    // already falls back to the direction set beside it.
    if (_aimTarget && _aimTargetExpiry > 0 && Time::Now() > _aimTargetExpiry) {
        _aimTarget = nullptr;
        _aimTargetExpiry = 0;
    }
    // Height counts here, unlike in AngleToAimTarget, which flattens the way to the target.
    if (_aimTarget) return Normalized(_aimTarget->Position() - Host().Position());
    if (_aimDirectionExpiry > 0 && Time::Now() > _aimDirectionExpiry) {
        _aimDirection = {};
        _aimDirectionExpiry = 0;
    }
    return _aimDirection;
}

Vector2 AiController::Aim() const {
    return InputOf(WorldAim());
}

float AiController::AngleToAimTarget() const {
    if (!_aimTarget || !_character) return 0;
    // The avatar may face another way than the object that holds it, so its facing is preferred.
    const Ref<SceneObject> avatar = _character->Avatar ? _character->Avatar : Ref(&Host());
    return Angle(Normalized(Flattened(_aimTarget->Position() - Host().Position())), avatar->Forward());
}

float AiController::GetAxis(std::string_view name) const {
    // A controller that is not active reads as a stick at rest, whatever it has stored.
    if (!IsActive()) return 0;
    if (name == "Move Horizontal") return Movement().x;
    if (name == "Move Vertical") return Movement().y;
    if (name == "Aim Horizontal") return Aim().x;
    if (name == "Aim Vertical") return Aim().y;
    return 0;
}

void AiController::Reset() {
    _movement = {};
    _movementLockTime = 0;
}

}
