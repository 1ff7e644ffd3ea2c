#pragma once

#include "characters/aitasks/AiMovement.h"

namespace Corvantis::Ai {
class AiController;
}

namespace Corvantis::Ai::Tasks::Movement {

/// Walks to a target object, or a point, and tracks it as it moves. Succeeds on arrival; fails when there is nothing
/// valid to walk to, or the machine has stopped on the way.
class Seek : public IAiMovement {
public:
    Shared<Ref<SceneObject>> target;
    Shared<bool> useTargetBounds = false;    ///< Walk to the point of the target's collider nearest to the machine.
    Shared<bool> useTargetPosition = false;  ///< Without a target, walk to targetPosition.
    Shared<Vector3> targetPosition;
    Shared<bool> findNearestWalkable = false;  ///< Settle for the nearest spot to stand on near the target.

    static void Describe(TypeBuilder<Seek>& type);

protected:
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    std::optional<Vector3> TargetPosition() const;
    std::optional<Vector3> ValidDestination() const;

    bool _destinationSet = false;
};

/// Turns the machine to a target through its aim, which it leaves there. Succeeds once the avatar faces the target
/// across the ground.
class Face : public ActionTask {
public:
    Shared<Ref<SceneObject>> Target;
    Shared<float> TargetAngleTolerance = 5;  ///< Degrees.

    static void Describe(TypeBuilder<Face>& type);

protected:
    void OnAwake() override;
    TaskStatus OnUpdate() override;
    void OnReset() override { Target = nullptr; }

private:
    Ref<AiController> _controller;
};

/// Stops the machine where it is.
class Stop : public IAiMovement {
protected:
    TaskStatus OnUpdate() override;
};

}
