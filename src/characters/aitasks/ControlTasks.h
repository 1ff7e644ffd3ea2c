#pragma once

#include "platform/behaviour/BehaviourTask.h"

namespace Corvantis::Ai {
class AiController;
}

namespace Corvantis::Pools {
class PooledEffect;
}

namespace Corvantis::Gameplay {
enum class GameplayState;
}

namespace Corvantis::Ai::Tasks::Control {

/// Aims the machine's controller at a target, which keeps the aim after the task ends. With WaitForDuration it runs
/// until TargetDuration has passed, and otherwise succeeds at once. Without a controller or a target it only waits.
class AimAt : public ActionTask {
public:
    Shared<Ref<SceneObject>> Target;
    Shared<float> TargetDuration = 0;  ///< Seconds; the aim expires then. 0 or less: it never does.
    Shared<bool> WaitForDuration = true;

    static void Describe(TypeBuilder<AimAt>& type);

protected:
    void OnAwake() override;
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnReset() override { Target = nullptr; }

private:
    Ref<AiController> _controller;
    float _completionTime = 0;
};

enum class ControlInputType { Button, Axis };

/// Presses a button of the machine's controller, or holds one of its movement axes ("Move Horizontal", "Move Vertical")
/// at 1, for Duration seconds. With WaitForDuration it runs until then, and for a cooldown drawn between CooldownMin
/// and CooldownMax after it; a button's Delay comes first.
class ControlInput : public ActionTask {
public:
    Shared<std::string> ActionId = std::string("Fire");
    ControlInputType ActionType = ControlInputType::Button;
    Shared<float> Delay = 0;  ///< Seconds before a button is pressed.
    Shared<float> Duration = 0.1f;
    Shared<bool> WaitForDuration = true;
    Shared<float> CooldownMin = 0;
    Shared<float> CooldownMax = 0;
    /// What a button aims at, for ActionTargetDuration seconds (0 or less: for as long as nothing changes it).
    Shared<Ref<SceneObject>> ActionTarget;
    Shared<float> ActionTargetDuration = 0;

    static void Describe(TypeBuilder<ControlInput>& type);

protected:
    void OnAwake() override;
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnEnd() override { ReleaseAxis(); }
    void OnReset() override { ActionTarget = nullptr; }

private:
    /// Lets go of a held axis once its time is up, so that the machine does not run on.
    void ReleaseAxis();

    Ref<AiController> _controller;
    float _completionTime = 0;
    float _axisReleaseTime = 0;
    bool _axisHeld = false;
};

}

namespace Corvantis::Ai::Tasks::Effects {

/// Takes an effect from the pool: at the Target, which owns it, or at Position and Rotation (Euler degrees) without
/// one. With Once it spawns a single effect in the life of the tree; otherwise at most one each Cooldown seconds.
/// Succeeds even when it spawns nothing, unless FailIfNoEffect.
class SpawnEffect : public ActionTask {
public:
    Ref<Pools::PooledEffect> EffectPrefab;
    Shared<Ref<SceneObject>> Target;
    bool ParentToTarget = false;
    Shared<Vector3> Position;
    Shared<Vector3> Rotation;
    Shared<bool> Once = true;
    Shared<float> Cooldown = 0;
    Shared<bool> FailIfNoEffect = false;

    static void Describe(TypeBuilder<SpawnEffect>& type);

protected:
    TaskStatus OnUpdate() override;
    void OnReset() override { Target = nullptr; }

private:
    bool _spawned = false;
    float _nextSpawnTime = 0;
};

}

namespace Corvantis::Ai::Tasks::Game {

/// Runs until the round is in State, and then succeeds; fails once Timeout seconds have passed (0 or less: never).
class WaitForGameState : public ActionTask {
public:
    Gameplay::GameplayState State{};
    Shared<float> Timeout = 0;

    static void Describe(TypeBuilder<WaitForGameState>& type);

protected:
    void OnStart() override;
    TaskStatus OnUpdate() override;

private:
    float _deadline = 0;  ///< 0: none.
};

}
