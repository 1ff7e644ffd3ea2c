#pragma once

#include "characters/aitasks/AiMovement.h"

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

/// Stops the machine where it is.
class Stop : public IAiMovement {
protected:
    TaskStatus OnUpdate() override;
};

}
