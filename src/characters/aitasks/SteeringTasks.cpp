/*
 * These tasks steer a machine by working out a destination and handing it to the shared movement
 * base, mostly once at the start and then again as things change. Pursue and Evade share
 * PredictTarget, which needs the target's position from the previous call, so both store it in
 * OnStart before they first predict. Face, and Cover once it has arrived, turn the machine through
 * the controller's aim instead of a destination. Where OnUpdate depends on a target, it fetches it
 * anew each time, since the target may be gone by then.
 */
#include "characters/aitasks/SteeringTasks.h"

#include "characters/ai/AiController.h"
#include "characters/control/Character.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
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

// A target object takes precedence over targetPosition, which is read only when there is no
// object. With neither, the result is empty and Seek has nowhere to go.
std::optional<Vector3> Seek::TargetPosition() const {
    if (const Ref<SceneObject> object = target.Get()) {
        if (useTargetBounds.Get()) {
            // A target without a collider falls through to its plain position.
            if (const Ref<Collider> collider = object->GetComponentInChildren<Collider>())
                return collider->ClosestPointOnBounds(Position());
        }
        return object->Position();
    }
    if (useTargetPosition.Get()) return targetPosition.Get();
    return std::nullopt;
}

// The wanted position is used unchanged if it is valid. Otherwise findNearestWalkable allows a
// substitute, which must also be reachable when checkReachability is on. OnStart and OnUpdate both
// go through here, so the same rules hold for the first destination and for later ones.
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
    // Arrival is tested before CanMove, so a machine that has reached its target succeeds even if
    // it can no longer move.
    if (_destinationSet && HasArrived()) {
        if (ShowDebugInfo.Get()) Log::Info("Arrived: target = {0}", target.Get() ? target.Get()->Path() : "none");
        return TaskStatus::Success;
    }
    // A machine that cannot move is given no destination, which makes the task fail rather than
    // wait.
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
    // The aim is set again at each update, and before the angle is read, so that the angle is
    // measured against the present target.
    if (_controller && target) _controller->SetAimTarget(target, 0);
    const float angle = _controller ? _controller->AngleToAimTarget() : 0;
    return angle > TargetAngleTolerance.Get() ? TaskStatus::Running : TaskStatus::Success;
}

namespace {

/// Where a target will be: its step since the last prediction, drawn out by how long the machine needs to get there,
/// though never further than `prediction` steps. `previous` moves on to the target's position.
Vector3 PredictTarget(float prediction, float multiplier, float distance, float speed, Vector3 target,
                      Vector3& previous) {
    // A machine standing still takes the first branch, which keeps the division by speed away from
    // zero. With a prediction of 20 and a distance of 10, speeds up to 10 / 20 = 0.5 use the full
    // factor of 20. Above that, distance / speed is the time to get there, scaled by the
    // multiplier.
    const float factor = speed <= distance / prediction ? prediction : distance / speed * multiplier;
    const Vector3 predicted = target + (target - previous) * factor;
    // This must follow the prediction, or the step would be zero. Each call uses up the step since
    // the last one, so a second call in the same tick would predict no movement.
    previous = target;
    return predicted;
}

}

void Flee::Describe(TypeBuilder<Flee>& type) {
    type.Base<IAiMovement>()
        .Field("fleedDistance", &Flee::fleedDistance)
        .Field("lookAheadDistance", &Flee::lookAheadDistance)
        .Field("target", &Flee::target)
        .Field("targetUpdateIntervalMin", &Flee::targetUpdateIntervalMin)
        .Field("targetUpdateIntervalMax", &Flee::targetUpdateIntervalMax)
        .Field("targetRetries", &Flee::targetRetries)
        .Field("obstacleMask", &Flee::obstacleMask);
}

void Flee::OnReset() {
    IAiMovement::OnReset();
    target = nullptr;
}

void Flee::OnStart() {
    IAiMovement::OnStart();
    // A time that is already due makes the first update pick a destination at once.
    _nextTargetTime = Time::Now();
}

TaskStatus Flee::OnUpdate() {
    const Ref<SceneObject> from = target.Get();
    if (!from) return TaskStatus::Failure;
    // The distance is checked before a new spot is picked, so a machine that is already far enough
    // does not set off again.
    if (Distance(from->Position(), Position()) > fleedDistance.Get()) return TaskStatus::Success;
    if (Time::Now() >= _nextTargetTime) PickDestination(*from);
    return TaskStatus::Running;
}

void Flee::PickDestination(const SceneObject& from) {
    _nextInterval = Random::Range(targetUpdateIntervalMin.Get(), targetUpdateIntervalMax.Get());
    // The next choice is scheduled before the search, so a search that finds nothing also waits
    // out the interval instead of running at every tick. The earlier destination stays in place
    // meanwhile.
    _nextTargetTime = Time::Now() + _nextInterval;
    const Vector3 away = Normalized(Position() - from.Position());
    const int32_t retries = targetRetries.Get();
    // Without retries there is nothing to try, and no step to divide.
    const float step = retries > 0 ? 180.0f / static_cast<float>(retries) : 0;
    const float distance = lookAheadDistance.Get();
    float angle = 0;
    // The angle widens by one step a round: 3 retries give steps of 60 degrees and the angles 0,
    // 60 and 120. Each round tries the full distance on both sides before half the distance on
    // both sides. At angle 0 the two sides are the same spot, so the mirrored try is skipped.
    for (int32_t n = retries; n >= 1; --n, angle += step) {
        if (TryCandidate(away, angle, distance) || (angle > 0 && TryCandidate(away, -angle, distance)) ||
            TryCandidate(away, angle, distance / 2) || (angle > 0 && TryCandidate(away, -angle, distance / 2)))
            return;
    }
}

bool Flee::TryCandidate(Vector3 away, float angle, float distance) {
    const Vector3 candidate = Position() + AngleAxis(angle, Direction::Up) * away * distance;
    // An empty mask skips the line test altogether. Otherwise anything of these layers between the
    // machine and the spot rules the spot out, triggers excepted.
    if (obstacleMask != LayerMask()) {
        _lastObstacleHit = Physics::Linecast(Position(), candidate, obstacleMask, TriggerMode::Ignore);
        if (_lastObstacleHit) return false;
    }
    if (!IsValidDestination(candidate)) return false;
    // The destination is set here and not by the caller, so a return of true means that the
    // machine is already on its way.
    SetDestination(candidate);
    return true;
}

void Pursue::Describe(TypeBuilder<Pursue>& type) {
    type.Base<IAiMovement>()
        .Field("targetDistPrediction", &Pursue::targetDistPrediction)
        .Field("targetDistPredictionMult", &Pursue::targetDistPredictionMult)
        .Field("target", &Pursue::target);
}

void Pursue::OnReset() {
    IAiMovement::OnReset();
    target = nullptr;
}

void Pursue::OnStart() {
    IAiMovement::OnStart();
    if (const Ref<SceneObject> chased = target.Get()) {
        // Starting from the target's present position makes the first step zero, so the first
        // destination is where the target stands now.
        _targetPosition = chased->Position();
        SetDestination(Destination(*chased));
    }
}

Vector3 Pursue::Destination(const SceneObject& chased) {
    const Vector3 at = chased.Position();
    return PredictTarget(targetDistPrediction.Get(), targetDistPredictionMult.Get(), Distance(Position(), at),
                         Length(Velocity()), at, _targetPosition);
}

TaskStatus Pursue::OnUpdate() {
    const Ref<SceneObject> chased = target.Get();
    if (!chased) return TaskStatus::Failure;
    // Arrival is judged against the destination of the previous update, before a new prediction
    // replaces it.
    if (HasArrived()) return TaskStatus::Success;
    SetDestination(Destination(*chased));
    return TaskStatus::Running;
}

void Evade::Describe(TypeBuilder<Evade>& type) {
    type.Base<IAiMovement>()
        .Field("evadeDistance", &Evade::evadeDistance)
        .Field("lookAheadDistance", &Evade::lookAheadDistance)
        .Field("targetDistPrediction", &Evade::targetDistPrediction)
        .Field("targetDistPredictionMult", &Evade::targetDistPredictionMult)
        .Field("target", &Evade::target);
}

void Evade::OnReset() {
    IAiMovement::OnReset();
    target = nullptr;
}

// The target must exist: it is used without a check, so both callers test it first. Each call also
// moves _targetPosition on, as PredictTarget does.
Vector3 Evade::Destination() {
    const Vector3 at = target.Get()->Position();
    const Vector3 predicted = PredictTarget(targetDistPrediction.Get(), targetDistPredictionMult.Get(),
                                            Distance(Position(), at), Length(Velocity()), at, _targetPosition);
    // With the machine at (0, 0, 0), the chaser predicted at (3, 0, 4) and a look-ahead of 5, the
    // unit direction is (-0.6, 0, -0.8) and the destination (-3, 0, -4).
    return Position() + Normalized(Position() - predicted) * lookAheadDistance.Get();
}

void Evade::OnStart() {
    IAiMovement::OnStart();
    if (const Ref<SceneObject> chaser = target.Get()) {
        _targetPosition = chaser->Position();
        SetDestination(Destination());
    }
}

TaskStatus Evade::OnUpdate() {
    const Ref<SceneObject> chaser = target.Get();
    if (!chaser) return TaskStatus::Failure;
    if (Distance(Position(), chaser->Position()) > evadeDistance.Get()) return TaskStatus::Success;
    SetDestination(Destination());
    return TaskStatus::Running;
}

void Follow::Describe(TypeBuilder<Follow>& type) {
    type.Base<IAiMovement>().Field("target", &Follow::target).Field("moveDistance", &Follow::moveDistance);
}

void Follow::OnReset() {
    IAiMovement::OnReset();
    target = nullptr;
}

void Follow::OnStart() {
    IAiMovement::OnStart();
    const Ref<SceneObject> leader = target.Get();
    // Far enough from where it is that the first tick counts as a move.
    _lastTargetPosition = (leader ? leader->Position() : Vector3()) + Vector3(1) * (moveDistance.Get() + 1);
    _hasMoved = false;
}

TaskStatus Follow::OnUpdate() {
    const Ref<SceneObject> leader = target.Get();
    if (!leader) return TaskStatus::Failure;
    const Vector3 at = leader->Position();
    // The move is measured from the position last recorded, not from the last tick, so slow
    // movement adds up. At 0.5 a tick and a moveDistance of 2, the fourth tick sets a new
    // destination.
    if (Distance(at, _lastTargetPosition) >= moveDistance.Get()) {
        SetDestination(at);
        _lastTargetPosition = at;
        _hasMoved = true;
    } else if (_hasMoved && Distance(Position(), at) < moveDistance.Get()) {
        // Clearing _hasMoved makes this stop happen once per walk. The recorded position is
        // renewed too, so the leader's next move is counted from here.
        Stop();
        _hasMoved = false;
        _lastTargetPosition = at;
    }
    return TaskStatus::Running;
}

void Cover::Describe(TypeBuilder<Cover>& type) {
    type.Base<IAiMovement>()
        .Field("maxCoverDistance", &Cover::maxCoverDistance)
        .Field("availableLayerCovers", &Cover::availableLayerCovers)
        .Field("maxRaycasts", &Cover::maxRaycasts)
        .Field("rayStep", &Cover::rayStep)
        .Field("coverOffset", &Cover::coverOffset)
        .Field("lookAtCoverPoint", &Cover::lookAtCoverPoint)
        .Field("rotationEpsilon", &Cover::rotationEpsilon)
        .Field("maxLookAtRotationDelta", &Cover::maxLookAtRotationDelta);
}

void Cover::OnReset() {
    IAiMovement::OnReset();
    maxLookAtRotationDelta = 0;
}

void Cover::OnAwake() {
    IAiMovement::OnAwake();
    _controller = Host().GetComponent<AiController>();
}

void Cover::OnStart() {
    _foundCover = false;
    const Vector3 origin = Position(), forward = Forward();
    const float yaw = ToEuler(LookRotation(Flattened(forward))).y;
    Vector3 direction = forward;
    float sweep = 0;
    const float reach = maxCoverDistance.Get();
    // The first ray follows the machine's own forward direction, and later ones turn from its yaw
    // by a growing sweep, level with the ground. The defaults of 100 rays and 1 degree reach 99
    // degrees to one side. The first obstacle that shows a far side ends the search, even if a
    // later ray would have met a closer one.
    for (int32_t ray = 0; ray < maxRaycasts.Get(); ++ray) {
        if (const auto hit = Physics::Raycast(origin, direction, reach, availableLayerCovers)) {
            // Back along the normal from beyond the obstacle, to find its far side.
            if (const auto far = hit->Collider->Raycast(hit->Point - hit->Normal * reach, hit->Normal)) {
                _coverPoint = far->Point;
                // Suppose a wall 1 thick is hit at x = 10 with its normal towards negative x. The
                // second ray comes back from beyond it and meets the far side at x = 11, where the
                // normal points away from the machine. An offset of 2 then puts the destination at
                // x = 13.
                SetDestination(far->Point + far->Normal * coverOffset.Get());
                _foundCover = true;
                break;
            }
        }
        sweep += rayStep.Get();
        direction = AngleAxis(yaw + sweep, Direction::Up) * Direction::Forward;
    }
    IAiMovement::OnStart();
}

TaskStatus Cover::OnUpdate() {
    if (!_foundCover) return TaskStatus::Failure;
    if (!HasArrived()) return TaskStatus::Running;
    if (!lookAtCoverPoint.Get()) return TaskStatus::Success;
    // A machine turns only through its aim, and only across the ground.
    const Ref<Control::Character> character = Host().GetComponent<Control::Character>();
    // The avatar's facing is what counts when there is one; the host's own facing serves only
    // without it.
    const SceneObject& facing = character && character->Avatar ? *character->Avatar : Host();
    const Vector3 forward = Flattened(facing.Forward()), wanted = Flattened(_coverPoint - facing.Position());
    // A cover point straight above or below leaves no direction across the ground to turn to, so
    // it counts as faced. This also keeps a zero vector out of LookRotation.
    if (LengthSquared(wanted) < 1e-6f || Angle(forward, wanted) < rotationEpsilon.Get()) {
        LetGoOfAim();
        return TaskStatus::Success;
    }
    if (_controller) {
        // The step starts from the facing measured now, not from the previous aim. With 30 degrees
        // to go and a delta of 10, the aim is placed 10 degrees ahead of the facing, and again at
        // each later update until the rest is below rotationEpsilon.
        const Quaternion step =
            RotateTowards(LookRotation(forward), LookRotation(wanted), maxLookAtRotationDelta.Get());
        _controller->SetWorldAim(step * Direction::Forward, 0);
        // This marks the aim as set by this task, which LetGoOfAim relies on.
        _aiming = true;
    }
    return TaskStatus::Running;
}

void Cover::OnEnd() {
    // The task can end before the turn is complete, and the aim must not outlast it. After a
    // finished turn the aim has been released already and this does nothing.
    LetGoOfAim();
    IAiMovement::OnEnd();
}

void Cover::LetGoOfAim() {
    // The exchange clears the mark as it reads it, so the aim is released once, and an aim that
    // this task did not set is left alone.
    if (_controller && std::exchange(_aiming, false)) _controller->SetWorldAim({}, 0);
}

TaskStatus Stop::OnUpdate() {
    // The qualifier is needed because inside this class the plain name Stop means the class
    // itself.
    IAiMovement::Stop();
    return TaskStatus::Success;
}

}
