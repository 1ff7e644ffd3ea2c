#include "characters/aitasks/SteeringTasks.h"

#include "characters/ai/AiController.h"
#include "platform/physics/Collider.h"

namespace Corvantis::Ai::Tasks::Movement {

void Seek::Describe(TypeBuilder<Seek>& type) {
    type.Base<IAiMovement>()
        .Field("target", &Seek::target)
        .Field("useTargetBounds", &Seek::useTargetBounds)
        .Field("useTargetPosition", &Seek::useTargetPosition)
        .Field("targetPosition", &Seek::targetPosition)
        .Field("findNearestWalkable", &Seek::findNearestWalkable);
}

void Seek::OnReset() {
    IAiMovement::OnReset();
    target = nullptr;
}

std::optional<Vector3> Seek::TargetPosition() const {
    if (const Ref<SceneObject> object = target.Get()) {
        if (useTargetBounds.Get()) {
            if (const Ref<Collider> collider = object->GetComponentInChildren<Collider>())
                return collider->ClosestPointOnBounds(Position());
        }
        return object->Position();
    }
    if (useTargetPosition.Get()) return targetPosition.Get();
    return std::nullopt;
}

std::optional<Vector3> Seek::ValidDestination() const {
    const std::optional<Vector3> position = TargetPosition();
    if (!position) return std::nullopt;
    if (IsValidDestination(*position)) return position;
    if (!findNearestWalkable.Get()) return std::nullopt;
    const std::optional<Vector3> nearest = TryGetNearestWalkablePosition(*position);
    if (nearest && (!checkReachability.Get() || CanReach(*nearest))) return nearest;
    return std::nullopt;
}

void Seek::OnStart() {
    IAiMovement::OnStart();
    _destinationSet = false;
    if (const std::optional<Vector3> destination = ValidDestination()) _destinationSet = SetDestination(*destination);
}

TaskStatus Seek::OnUpdate() {
    if (_destinationSet && HasArrived()) {
        if (ShowDebugInfo.Get()) Log::Info("Arrived: target = {0}", target.Get() ? target.Get()->Path() : "none");
        return TaskStatus::Success;
    }
    const std::optional<Vector3> destination = CanMove() ? ValidDestination() : std::nullopt;
    if (!destination) return TaskStatus::Failure;
    SetDestination(*destination);
    return TaskStatus::Running;
}

void Face::Describe(TypeBuilder<Face>& type) {
    type.Base<BehaviourTask>()
        .Field("Target", &Face::Target)
        .Field("TargetAngleTolerance", &Face::TargetAngleTolerance);
}

void Face::OnAwake() {
    _controller = Host().GetComponent<AiController>();
}

TaskStatus Face::OnUpdate() {
    const Ref<SceneObject> target = Target.Get();
    if (_controller && target) _controller->SetAimTarget(target, 0);
    const float angle = _controller ? _controller->AngleToAimTarget() : 0;
    return angle > TargetAngleTolerance.Get() ? TaskStatus::Running : TaskStatus::Success;
}

TaskStatus Stop::OnUpdate() {
    IAiMovement::Stop();
    return TaskStatus::Success;
}

}
