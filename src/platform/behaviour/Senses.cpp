/*
 * Answers what an agent can see or hear from the colliders that a sphere overlap finds, and wraps
 * both answers as behaviour tree conditions. Both searches map a collider to a candidate object,
 * leave out the agent's own tree and keep a running best, the nearest for sight and the loudest
 * for hearing. Each task packs its fields into a Sight or Hearing at every update and searches
 * with its own 32-slot buffer. The result goes to ReturnedObject even when it is empty, so a
 * failed update clears what an earlier one found.
 */
#include "platform/behaviour/Senses.h"

#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Component.h"

namespace Corvantis {

namespace {

// Several colliders of one body lead to the same object, so a candidate can come up more than once
// in a search. The repeats leave the result as it is, since a new best must be strictly better.
SceneObject& CandidateOf(const Collider& collider) {
    const Ref<Rigidbody> body = collider.AttachedBody();
    return body ? body->Host() : collider.Host();
}

bool IsOwn(const SceneObject& agent, const SceneObject& candidate) {
    return &candidate == &agent || candidate.IsChildOf(agent);
}

Vector3 PositionLookedAt(const SceneObject& candidate, std::string_view part) {
    const Ref<SceneObject> found = part.empty() ? nullptr : candidate.Find(part);
    return found ? found->Position() : candidate.Position();
}

}

Ref<SceneObject> Senses::WithinSight(const SceneObject& agent, const Sight& sight, std::span<Ref<Collider>> buffer) {
    // Angle measures from the middle of the view, so a FieldOfView of 90 allows 45 degrees to
    // either side.
    const float halfView = sight.FieldOfView / 2;
    Ref<SceneObject> nearest;
    float nearestDistance = Infinity;
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(sight.Eye, sight.Distance, buffer, sight.Objects, TriggerMode::Include)) {
        SceneObject& candidate = CandidateOf(*collider);
        if (IsOwn(agent, candidate)) continue;
        const Vector3 point = PositionLookedAt(candidate, sight.TargetPart) + sight.TargetOffset,
                      toPoint = point - sight.Eye;
        const float distance = Length(toPoint);
        // The overlap goes by colliders but sight goes by one point, so a large collider that
        // reaches into the sphere is dropped when its point lies beyond Distance. Candidates no
        // nearer than the best go here too, before a linecast is spent on them.
        if (distance >= nearestDistance || distance > sight.Distance) continue;
        // At distance 0 there is no direction to measure, so a point right at the eye counts as in
        // view.
        if (distance > 0 && Angle(sight.Forward, toPoint) > halfView) continue;
        // The first thing on the way, other than the agent itself, must be the candidate.
        const auto blocker = Physics::Linecast(sight.Eye, point, ~sight.Ignored, TriggerMode::Ignore);
        // Meeting nothing is a clear view as well, since TargetOffset can put the point in empty
        // space. A hit below the candidate counts as the candidate.
        if (blocker && blocker->Object && !IsOwn(candidate, *blocker->Object) && !IsOwn(agent, *blocker->Object))
            continue;
        nearest = &candidate;
        nearestDistance = distance;
    }
    return nearest;
}

Ref<SceneObject> Senses::WithinHearing(const SceneObject& agent, const Hearing& hearing,
                                       std::span<Ref<Collider>> buffer) {
    Ref<SceneObject> loudest;
    float loudestVolume = 0;
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(hearing.Ear, hearing.Radius, buffer, hearing.Objects, TriggerMode::Include)) {
        SceneObject& candidate = CandidateOf(*collider);
        if (IsOwn(agent, candidate) || hearing.Radius <= 0) continue;
        // At a radius of 30, a candidate 15 away is heard at half its source's volume. A collider
        // can reach into the sphere while its object's position lies outside; the factor is then
        // negative and the comparison with loudestVolume drops any positive volume.
        const float fall = 1 - Distance(candidate.Position(), hearing.Ear) / hearing.Radius;
        for (const Ref<AudioSource>& source : candidate.GetComponentsInChildren<AudioSource>()) {
            if (!source->IsPlaying()) continue;
            const float volume = source->Volume * fall;
            // A volume of 0.1 heard from 20 away with a radius of 30 comes to about 0.033, below a
            // threshold of 0.05. As loudestVolume starts at 0, a silent source is not chosen even
            // with a threshold of 0.
            if (volume < hearing.Threshold || volume <= loudestVolume) continue;
            loudest = &candidate;
            loudestVolume = volume;
        }
    }
    return loudest;
}

void CanSeeObject::Describe(TypeBuilder<CanSeeObject>& type) {
    type.Base<BehaviourTask>()
        .Field("Eye", &CanSeeObject::Eye)
        .Field("FieldOfViewAngle", &CanSeeObject::FieldOfViewAngle)
        .Field("ViewDistance", &CanSeeObject::ViewDistance)
        .Field("Offset", &CanSeeObject::Offset)
        .Field("TargetOffset", &CanSeeObject::TargetOffset)
        .Field("ObjectLayerMask", &CanSeeObject::ObjectLayerMask)
        .Field("IgnoreLayerMask", &CanSeeObject::IgnoreLayerMask)
        .Field("ReturnedObject", &CanSeeObject::ReturnedObject);
}

TaskStatus CanSeeObject::OnUpdate() {
    const SceneObject& host = Host();
    const Ref<SceneObject> given = Eye.Get();
    // Eye changes only where the look starts and its direction. The host is still the agent whose
    // tree is left out.
    const SceneObject& eye = given ? *given : host;
    const Senses::Sight sight{.Eye = eye.TransformPoint(Offset.Get()),
                              .Forward = eye.Forward(),
                              .FieldOfView = FieldOfViewAngle.Get(),
                              .Distance = ViewDistance.Get(),
                              .TargetOffset = TargetOffset.Get(),
                              .Objects = ObjectLayerMask,
                              .Ignored = IgnoreLayerMask};
    ReturnedObject = Senses::WithinSight(host, sight, _buffer);
    return ReturnedObject.Get() ? TaskStatus::Success : TaskStatus::Failure;
}

void CanHearObject::Describe(TypeBuilder<CanHearObject>& type) {
    type.Base<BehaviourTask>()
        .Field("HearingRadius", &CanHearObject::HearingRadius)
        .Field("AudibilityThreshold", &CanHearObject::AudibilityThreshold)
        .Field("Offset", &CanHearObject::Offset)
        .Field("ObjectLayerMask", &CanHearObject::ObjectLayerMask)
        .Field("ReturnedObject", &CanHearObject::ReturnedObject);
}

TaskStatus CanHearObject::OnUpdate() {
    const SceneObject& host = Host();
    const Senses::Hearing hearing{.Ear = host.TransformPoint(Offset.Get()),
                                  .Radius = HearingRadius.Get(),
                                  .Threshold = AudibilityThreshold.Get(),
                                  .Objects = ObjectLayerMask};
    ReturnedObject = Senses::WithinHearing(host, hearing, _buffer);
    return ReturnedObject.Get() ? TaskStatus::Success : TaskStatus::Failure;
}

}
