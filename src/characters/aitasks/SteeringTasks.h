#pragma once

#include "characters/aitasks/AiMovement.h"
#include "platform/physics/Physics.h"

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

/// Walks away from a target until it is further than fleedDistance, choosing a spot lookAheadDistance away every
/// drawn interval: straight away first, then at wider angles to either side, and at half the distance. Fails without
/// a target.
class Flee : public IAiMovement {
public:
    Shared<float> fleedDistance = 20;
    Shared<float> lookAheadDistance = 5;
    Shared<Ref<SceneObject>> target;
    Shared<float> targetUpdateIntervalMin = 0.25f;  ///< Seconds between choices.
    Shared<float> targetUpdateIntervalMax = 0.5f;
    Shared<int32_t> targetRetries = 1;  ///< Angles tried to each side, 180 degrees apart in all.
    LayerMask obstacleMask;             ///< A spot that something of these layers hides is no way out.

    static void Describe(TypeBuilder<Flee>& type);

protected:
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    void PickDestination(const SceneObject& from);
    bool TryCandidate(Vector3 away, float angle, float distance);

    float _nextInterval = 0;
    float _nextTargetTime = 0;
    std::optional<RaycastHit> _lastObstacleHit;
};

/// Walks to where its target is heading. Succeeds on arrival; fails without a target.
class Pursue : public IAiMovement {
public:
    Shared<float> targetDistPrediction = 20;
    Shared<float> targetDistPredictionMult = 20;
    Shared<Ref<SceneObject>> target;

    static void Describe(TypeBuilder<Pursue>& type);

protected:
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    Vector3 Destination(const SceneObject& chased);

    Vector3 _targetPosition;  ///< The target's, at the last prediction.
};

/// Steps away from where its target is heading, lookAheadDistance at a time, until the target is further than
/// evadeDistance. Fails without a target.
class Evade : public IAiMovement {
public:
    Shared<float> evadeDistance = 10;
    Shared<float> lookAheadDistance = 5;
    Shared<float> targetDistPrediction = 20;
    Shared<float> targetDistPredictionMult = 20;
    Shared<Ref<SceneObject>> target;

    static void Describe(TypeBuilder<Evade>& type);

protected:
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    Vector3 Destination();

    Vector3 _targetPosition;
};

/// Walks to its target each time it has moved moveDistance, and stops once it is that close to it again. Runs until
/// the target is gone, and then fails.
class Follow : public IAiMovement {
public:
    Shared<Ref<SceneObject>> target;
    Shared<float> moveDistance = 2;

    static void Describe(TypeBuilder<Follow>& type);

protected:
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    Vector3 _lastTargetPosition;
    bool _hasMoved = false;
};

/// Looks round for the nearest obstacle of availableLayerCovers, one ray every rayStep degrees, and hides on its far
/// side. Fails when there is none; with lookAtCoverPoint it then turns to face the obstacle, by aiming its controller
/// at most maxLookAtRotationDelta degrees a tick past where it faces (without a controller it cannot turn).
class Cover : public IAiMovement {
public:
    Shared<float> maxCoverDistance = 1000;
    LayerMask availableLayerCovers;
    Shared<int32_t> maxRaycasts = 100;
    Shared<float> rayStep = 1;      ///< Degrees.
    Shared<float> coverOffset = 2;  ///< From the far side.
    Shared<bool> lookAtCoverPoint = false;
    Shared<float> rotationEpsilon = 0.5f;  ///< Degrees.
    Shared<float> maxLookAtRotationDelta;  ///< Degrees a tick.

    static void Describe(TypeBuilder<Cover>& type);

protected:
    void OnAwake() override;
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnEnd() override;
    void OnReset() override;

private:
    /// Takes away the aim that it set while turning.
    void LetGoOfAim();

    Vector3 _coverPoint;
    bool _foundCover = false;
    Ref<AiController> _controller;
    bool _aiming = false;
};

/// Stops the machine where it is.
class Stop : public IAiMovement {
protected:
    TaskStatus OnUpdate() override;
};

}
