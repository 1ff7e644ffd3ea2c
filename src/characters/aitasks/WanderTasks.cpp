/*
 * These tasks keep a machine moving from point to point, with pauses in between. Loiter, Wander
 * and Search share one picking routine: PickPoint asks the task's own Candidate for places until
 * one is valid, and Paused times the wait after arrival. A _destinationReachTime of -1 means that
 * no wait has begun, so it has to be restored after each new point. Patrol instead walks a list of
 * waypoints and keeps its own index, direction and cycle counters. Search also looks and listens
 * at every update, whether it is walking or waiting.
 */
#include "characters/aitasks/WanderTasks.h"

#include "platform/behaviour/Senses.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"

namespace Corvantis::Ai::Tasks::Movement {

bool IAiPausingMovement::PickPoint() {
    // The direction is handed to Candidate by reference and kept between attempts, so a task that
    // turns it builds each new try on the last one.
    Vector3 direction = Forward();
    for (int32_t attempt = 0; attempt < targetRetries.Get(); ++attempt) {
        const Vector3 candidate = Candidate(direction);
        if (!IsValidDestination(candidate)) continue;
        SetDestination(candidate);
        _hasTarget = true;
        // The count goes up when a point is chosen, not when it is reached. Count may return null
        // for a task that keeps no count.
        if (Shared<int32_t>* count = Count()) count->Set(count->Get() + 1);
        return true;
    }
    // When no attempt is valid, the destination, the count and _hasTarget all stay as they were.
    return false;
}

void IAiPausingMovement::StartPausing() {
    IAiMovement::OnStart();
    // The count is cleared before the first pick, so that the first point counts as 1.
    if (Shared<int32_t>* count = Count()) count->Set(0);
    _destinationReachTime = -1;
    _hasTarget = PickPoint();
}

// The first call after an arrival starts the clock and draws the length of the pause; later calls
// only compare. A pause of 3 begun at time 12 holds until 15. The caller must set
// _destinationReachTime back to -1, or the next arrival would get no pause.
bool IAiPausingMovement::Paused() {
    const float now = Time::Now();
    if (_destinationReachTime == -1) {
        _destinationReachTime = now;
        _pauseTime = Random::Range(minPauseDuration.Get(), maxPauseDuration.Get());
    }
    return now < _destinationReachTime + _pauseTime;
}

TaskStatus IAiPausingMovement::UpdatePausing() {
    // A machine without a target, or one that cannot move, is treated like one that has arrived
    // and goes on to the pause and the next pick.
    if (_hasTarget && !HasArrived() && CanMove()) return TaskStatus::Running;
    const Shared<int32_t>* count = Count();
    // A negative maximum never ends the task. With a maximum of 3, the third point brings the
    // count to 3, and the task is done once the machine has arrived there.
    const bool done = CountMax() >= 0 && count && count->Get() >= CountMax();
    if (maxPauseDuration.Get() <= 0) {
        if (done) return TaskStatus::Success;
        PickPoint();
        return TaskStatus::Running;
    }
    // The pause is tested before the count, so the last point gets its pause as well.
    if (Paused()) return TaskStatus::Running;
    if (done) return TaskStatus::Success;
    // The clock is reset only when a point was found. After a failed pick the old pause remains
    // over, so the next update tries again without another wait.
    if (PickPoint()) _destinationReachTime = -1;
    return TaskStatus::Running;
}

void Loiter::Describe(TypeBuilder<Loiter>& type) {
    type.Base<IAiMovement>()
        .Field("loiterOrigin", &Loiter::loiterOrigin)
        .Field("loiterRadius", &Loiter::loiterRadius)
        .Field("loiterCountMax", &Loiter::loiterCountMax)
        .Field("loiterCount", &Loiter::loiterCount)
        .Field("minPauseDuration", &Loiter::minPauseDuration)
        .Field("maxPauseDuration", &Loiter::maxPauseDuration)
        .Field("targetRetries", &Loiter::targetRetries);
}

void Loiter::OnAwake() {
    IAiPausingMovement::OnAwake();
    _startingPosition = Position();
}

void Loiter::OnStart() {
    // This must come before StartPausing, which already picks the first point around
    // _startingPosition. For other origins the position taken in OnAwake stays.
    if (loiterOrigin == LoiterOrigin::CurrentPosition) _startingPosition = Position();
    StartPausing();
}

Vector3 Loiter::Candidate(Vector3&) {
    // The heading is not used: each place is drawn around the origin, so the machine never strays
    // further than loiterRadius by its own choice of points.
    const Vector2 offset = Random::InsideUnitCircle() * loiterRadius.Get();
    return _startingPosition + Vector3(offset.x, 0, offset.y);
}

void Wander::Describe(TypeBuilder<Wander>& type) {
    type.Base<IAiMovement>()
        .Field("minWanderDistance", &Wander::minWanderDistance)
        .Field("maxWanderDistance", &Wander::maxWanderDistance)
        .Field("wanderRate", &Wander::wanderRate)
        .Field("wanderCountMax", &Wander::wanderCountMax)
        .Field("wanderCount", &Wander::wanderCount)
        .Field("minPauseDuration", &Wander::minPauseDuration)
        .Field("maxPauseDuration", &Wander::maxPauseDuration)
        .Field("targetRetries", &Wander::targetRetries);
}

Vector3 Wander::Candidate(Vector3& direction) {
    const Vector2 turn = Random::InsideUnitCircle() * wanderRate.Get();
    // The turn is added to the heading and stays there for the next attempt, so repeated failures
    // can swing the machine further round. Only the direction matters, as the sum is normalized
    // below.
    direction += Vector3(turn.x, 0, turn.y);
    const float distance = Random::Range(minWanderDistance.Get(), maxWanderDistance.Get());
    return Position() + Normalized(direction) * distance;
}

void Patrol::Describe(TypeBuilder<Patrol>& type) {
    type.Base<IAiMovement>()
        .Field("InitialWaypoint", &Patrol::InitialWaypoint)
        .Field("Method", &Patrol::Method)
        .Field("Cycles", &Patrol::Cycles)
        .Field("waypointPauseMin", &Patrol::waypointPauseMin)
        .Field("waypointPauseMax", &Patrol::waypointPauseMax)
        .Field("waypointContainer", &Patrol::waypointContainer)
        .Field("waypoints", &Patrol::waypoints)
        .Property("WaypointIndex", &Patrol::WaypointIndex);
}

void Patrol::OnReset() {
    IAiMovement::OnReset();
    waypointContainer = nullptr;
    waypoints = std::vector<Ref<SceneObject>>();
}

int32_t Patrol::RandomOtherIndex() const {
    const auto count = static_cast<int32_t>(waypoints.View().size());
    if (count <= 1) return 0;
    // One of the others, each as likely.
    const int32_t drawn = Random::Range(0, count - 1);
    // Draws at or above the present index move up by one to skip it. With 4 waypoints and index 1,
    // the draws 0, 1 and 2 become 0, 2 and 3.
    return drawn >= waypointIndex ? drawn + 1 : drawn;
}

// The list must not be empty, since the index is taken modulo its size. OnUpdate makes sure of
// that before it calls this.
int32_t Patrol::NextIndex() {
    const auto count = static_cast<int32_t>(waypoints.View().size());
    switch (Method) {
        case PatrolMethod::Loop: return (waypointIndex + 1) % count;
        case PatrolMethod::Yoyo:
            // The direction turns round at either end, so 3 waypoints are visited as 0, 1, 2, 1,
            // 0. With a single waypoint the direction may become -1, and the double modulo still
            // brings the index back to 0.
            if (waypointIndex == 0 && waypointDirection < 0) waypointDirection = 1;
            if (waypointIndex == count - 1 && waypointDirection > 0) waypointDirection = -1;
            return ((waypointIndex + waypointDirection) % count + count) % count;
        case PatrolMethod::Random: return RandomOtherIndex();
    }
    return 0;
}

bool Patrol::WalkTo(int32_t index) {
    // The index is stored even when the walk fails, so the check at the top of OnUpdate meets the
    // same missing waypoint and fails too.
    waypointIndex = index;
    const std::vector<Ref<SceneObject>>& list = waypoints.View();
    if (index >= static_cast<int32_t>(list.size()) || !list[index]) return false;
    SetDestination(list[index]->Position());
    return true;
}

void Patrol::OnStart() {
    IAiMovement::OnStart();
    if (const Ref<SceneObject> container = waypointContainer.Get()) {
        std::vector<Ref<SceneObject>> children;
        for (const Ref<SceneObject>& child : container->Children())
            if (child->ActiveSelf()) children.push_back(child);
        // A container replaces the listed waypoints at every start, so children added or switched
        // off since the last run are taken into account.
        waypoints = std::move(children);
    }
    const std::vector<Ref<SceneObject>>& list = waypoints.View();
    const auto count = static_cast<int32_t>(list.size());
    int32_t first = 0;
    if (InitialWaypoint == PatrolInitialWaypoint::Closest) {
        float nearest = Infinity;
        for (size_t i = 0; i < list.size(); ++i) {
            // A missing waypoint counts as infinitely far and can never be the nearest. If all are
            // missing, first stays 0.
            const float distance = list[i] ? Distance(list[i]->Position(), Position()) : Infinity;
            if (distance < nearest) {
                nearest = distance;
                first = static_cast<int32_t>(i);
            }
        }
    } else if (InitialWaypoint == PatrolInitialWaypoint::Random) {
        first = RandomOtherIndex();
    }
    // The lowest float stands for not waiting yet, and OnUpdate puts it back after each pause.
    _waypointReachedTime = std::numeric_limits<float>::lowest();
    _waypointPauseDuration = 0;
    waypointDirection = 1;
    patrolCycles = 0;
    waypointsLeftInCycle = count;
    // The result can be ignored here, because OnUpdate tests the same waypoint and reports the
    // failure.
    WalkTo(first);
}

TaskStatus Patrol::OnUpdate() {
    // Read in place: a copy would allocate at every tick. Nothing below reads the list again before it is done with it.
    const std::vector<Ref<SceneObject>>& list = waypoints.View();
    // Nowhere to go: no waypoints, or the one it walks to has gone.
    if (waypointIndex >= static_cast<int32_t>(list.size()) || !list[waypointIndex]) return TaskStatus::Failure;
    if (!HasArrived()) return TaskStatus::Running;
    const float now = Time::Now();
    if (_waypointReachedTime == std::numeric_limits<float>::lowest()) {
        _waypointReachedTime = now;
        // The pause is drawn once per arrival, and a negative draw counts as no pause.
        _waypointPauseDuration = std::max(0.0f, Random::Range(waypointPauseMin.Get(), waypointPauseMax.Get()));
    }
    if (now < _waypointReachedTime + _waypointPauseDuration) return TaskStatus::Running;
    _waypointReachedTime = std::numeric_limits<float>::lowest();
    // A cycle is as many arrivals as there are waypoints, whatever the method. With 4 waypoints
    // the fourth arrival closes the first cycle, after its pause.
    if (--waypointsLeftInCycle <= 0) {
        ++patrolCycles;
        waypointsLeftInCycle = static_cast<int32_t>(list.size());
    }
    // With Cycles at 0 or less the patrol has no end of its own.
    if (Cycles.Get() > 0 && patrolCycles >= Cycles.Get()) return TaskStatus::Success;
    return WalkTo(NextIndex()) ? TaskStatus::Running : TaskStatus::Failure;
}

void Search::Describe(TypeBuilder<Search>& type) {
    type.Base<IAiMovement>()
        .Field("minWanderDistance", &Search::minWanderDistance)
        .Field("maxWanderDistance", &Search::maxWanderDistance)
        .Field("wanderRate", &Search::wanderRate)
        .Field("minPauseDuration", &Search::minPauseDuration)
        .Field("maxPauseDuration", &Search::maxPauseDuration)
        .Field("targetRetries", &Search::targetRetries)
        .Field("fieldOfViewAngle", &Search::fieldOfViewAngle)
        .Field("viewDistance", &Search::viewDistance)
        .Field("ignoreLayerMask", &Search::ignoreLayerMask)
        .Field("senseAudio", &Search::senseAudio)
        .Field("hearingRadius", &Search::hearingRadius)
        .Field("offset", &Search::offset)
        .Field("targetOffset", &Search::targetOffset)
        .Field("objectLayerMask", &Search::objectLayerMask)
        .Field("maxCollisionCount", &Search::maxCollisionCount)
        .Field("useTargetBone", &Search::useTargetBone)
        .Field("targetBone", &Search::targetBone)
        .Field("audibilityThreshold", &Search::audibilityThreshold)
        .Field("returnedObject", &Search::returnedObject);
}

Vector3 Search::Candidate(Vector3& direction) {
    // It may look up or down a slope as well as to the sides.
    direction += Random::InsideUnitSphere() * wanderRate.Get();
    const float distance = Random::Range(minWanderDistance.Get(), maxWanderDistance.Get());
    return Position() + Normalized(direction) * distance;
}

// Walking comes first and sensing follows in the same update, so a newly picked point never delays
// the search. This update gives Success or Running but never Failure.
TaskStatus Search::OnUpdate() {
    if (HasArrived()) {
        if (maxPauseDuration.Get() <= 0) {
            PickPoint();
        } else if (!Paused() && PickPoint()) {
            // As in UpdatePausing, the clock is reset only after a successful pick, so a failed
            // one is repeated at the next update.
            _destinationReachTime = -1;
        }
    }

    // The buffer is sized on first use and then kept, which saves an allocation at every tick. It
    // holds at least one entry even if maxCollisionCount is 0 or negative.
    if (_colliders.empty()) _colliders.resize(std::max(1, maxCollisionCount));
    const SceneObject& host = Host();
    const Vector3 from = Position() + offset.Get();
    const Senses::Sight sight{.Eye = from,
                              .Forward = Forward(),
                              .FieldOfView = fieldOfViewAngle.Get(),
                              .Distance = viewDistance.Get(),
                              .TargetOffset = targetOffset.Get(),
                              .TargetPart = useTargetBone.Get() ? std::string_view(targetBone) : "",
                              .Objects = objectLayerMask,
                              .Ignored = ignoreLayerMask};
    // The result is overwritten at every update, so an object seen earlier does not linger once it
    // is out of sight. Hearing is tried only when nothing was seen, and from the same point as the
    // eye.
    returnedObject = Senses::WithinSight(host, sight, _colliders);
    if (returnedObject.Get()) return TaskStatus::Success;
    if (!senseAudio.Get()) return TaskStatus::Running;
    const Senses::Hearing hearing{
        .Ear = from, .Radius = hearingRadius.Get(), .Threshold = audibilityThreshold.Get(), .Objects = objectLayerMask};
    returnedObject = Senses::WithinHearing(host, hearing, _colliders);
    return returnedObject.Get() ? TaskStatus::Success : TaskStatus::Running;
}

}
