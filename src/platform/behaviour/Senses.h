#pragma once

#include "platform/behaviour/BehaviourTask.h"
#include "platform/math/Vector.h"

namespace Corvantis {

class Collider;

/// What an agent can see and hear. Each candidate is the object of a collider of the layers asked for (that of its
/// body, if it has one); the agent's own tree is never one.
namespace Senses {

struct Sight {
    Vector3 Eye;             ///< Where it looks from.
    Vector3 Forward;         ///< Where it looks; only the direction counts.
    float FieldOfView = 90;  ///< Degrees, across the whole view.
    float Distance = 30;
    Vector3 TargetOffset;  ///< Added to each candidate's position, for the point that must be in view.
    /// A part of each candidate, by its path below it, whose position stands for the candidate's own when it has one.
    /// Empty: the candidate's own.
    std::string_view TargetPart;
    LayerMask Objects;  ///< Of the candidates.
    LayerMask Ignored;  ///< What does not block the view. Triggers never do.
};

struct Hearing {
    Vector3 Ear;
    float Radius = 30;
    float Threshold = 0.05f;  ///< How loud a sound must be, heard from where the agent stands.
    LayerMask Objects;
};

/// The nearest candidate within sight, or none. The buffer bounds how many candidates are looked at.
Ref<SceneObject> WithinSight(const SceneObject& agent, const Sight& sight, std::span<Ref<Collider>> buffer);
/// The loudest candidate with a playing audio source whose volume, falling to nothing at the radius, reaches the
/// threshold, or none.
Ref<SceneObject> WithinHearing(const SceneObject& agent, const Hearing& hearing, std::span<Ref<Collider>> buffer);

}

/// Succeeds while an object of the layers is in sight of the tree's object, which it writes to ReturnedObject.
class CanSeeObject : public ConditionalTask {
public:
    Shared<Ref<SceneObject>> Eye;  ///< What looks, along its forward. Unset: the tree's object.
    Shared<float> FieldOfViewAngle = 90;
    Shared<float> ViewDistance = 30;
    Shared<Vector3> Offset;  ///< From the object's position, in its own frame, to the eye.
    Shared<Vector3> TargetOffset;
    LayerMask ObjectLayerMask;
    LayerMask IgnoreLayerMask;
    Shared<Ref<SceneObject>> ReturnedObject;

    static void Describe(TypeBuilder<CanSeeObject>& type);

protected:
    TaskStatus OnUpdate() override;

private:
    std::array<Ref<Collider>, 32> _buffer;
};

/// Succeeds while an object of the layers can be heard by the tree's object, which it writes to ReturnedObject.
class CanHearObject : public ConditionalTask {
public:
    Shared<float> HearingRadius = 30;
    Shared<float> AudibilityThreshold = 0.05f;
    Shared<Vector3> Offset;
    LayerMask ObjectLayerMask;
    Shared<Ref<SceneObject>> ReturnedObject;

    static void Describe(TypeBuilder<CanHearObject>& type);

protected:
    TaskStatus OnUpdate() override;

private:
    std::array<Ref<Collider>, 32> _buffer;
};

}
