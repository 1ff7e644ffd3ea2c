/*
 * Lets a behaviour tree work a machine's controls, spawn pooled effects and wait for a state of
 * the round. The control tasks issue their orders once, in OnStart, through the AiController found
 * in OnAwake, and turn durations into absolute times. OnUpdate then only compares the clock with
 * those times, so waiting never blocks the tree. SpawnEffect does its work in OnUpdate instead,
 * and keeps its state from one run to the next.
 */
#include "characters/aitasks/ControlTasks.h"

#include "characters/ai/AiController.h"
#include "framework/pools/ObjectPool.h"
#include "framework/pools/PooledEffect.h"
#include "gameflow/gameplay/GameplayManager.h"
#include "platform/core/Random.h"

namespace Corvantis::Ai::Tasks::Control {

void AimAt::Describe(TypeBuilder<AimAt>& type) {
    type.Base<BehaviourTask>()
        .Field("Target", &AimAt::Target)
        .Field("TargetDuration", &AimAt::TargetDuration)
        .Field("WaitForDuration", &AimAt::WaitForDuration);
}

void AimAt::OnAwake() {
    _controller = Host().GetComponent<AiController>();
}

void AimAt::OnStart() {
    // Set before the controller and target are looked at, so the wait is the same without them.
    // With a duration of 0 the time has already come at the first update, and the task succeeds
    // while the aim stays.
    _completionTime = Time::Now() + TargetDuration.Get();
    const Ref<SceneObject> target = Target.Get();
    if (_controller && target) _controller->SetAimTarget(target, TargetDuration.Get());
}

TaskStatus AimAt::OnUpdate() {
    if (!WaitForDuration.Get()) return TaskStatus::Success;
    return Time::Now() < _completionTime ? TaskStatus::Running : TaskStatus::Success;
}

void ControlInput::Describe(TypeBuilder<ControlInput>& type) {
    type.Base<BehaviourTask>()
        .Field("ActionId", &ControlInput::ActionId)
        .Field("ActionType", &ControlInput::ActionType)
        .Field("Delay", &ControlInput::Delay)
        .Field("Duration", &ControlInput::Duration)
        .Field("WaitForDuration", &ControlInput::WaitForDuration)
        .Field("CooldownMin", &ControlInput::CooldownMin)
        .Field("CooldownMax", &ControlInput::CooldownMax)
        .Field("ActionTarget", &ControlInput::ActionTarget)
        .Field("ActionTargetDuration", &ControlInput::ActionTargetDuration);
}

void ControlInput::OnAwake() {
    _controller = Host().GetComponent<AiController>();
}

void ControlInput::OnStart() {
    const float cooldown = Random::Range(CooldownMin.Get(), CooldownMax.Get());
    const float duration = Duration.Get();
    // For example, a start at 10 with a Duration of 0.5 and a drawn cooldown of 2 completes at
    // 12.5. A button with a Delay of 1 completes at 13.5, as the delay is added further down.
    _completionTime = Time::Now() + duration + cooldown;
    if (ActionType == ControlInputType::Axis) {
        _axisHeld = static_cast<bool>(_controller);
        // Leaves the cooldown out, so the axis is let go when Duration ends and the machine does
        // not keep moving while it cools down.
        _axisReleaseTime = Time::Now() + duration;
        if (_controller) _controller->SetAxis(ActionId.Get(), 1, duration);
        // Delay and ActionTarget apply to buttons only, so an axis is done here.
        return;
    }
    _completionTime += Delay.Get();
    if (!_controller) return;
    _controller->PressForSeconds(ActionId.Get(), Delay.Get(), duration);
    if (const Ref<SceneObject> target = ActionTarget.Get())
        _controller->SetAimTarget(target, ActionTargetDuration.Get());
}

TaskStatus ControlInput::OnUpdate() {
    // Comes before the status is worked out, because the axis is usually due for release while the
    // task is still Running through its cooldown.
    ReleaseAxis();
    if (!WaitForDuration.Get()) return TaskStatus::Success;
    return Time::Now() < _completionTime ? TaskStatus::Running : TaskStatus::Success;
}

void ControlInput::ReleaseAxis() {
    if (!_axisHeld || Time::Now() < _axisReleaseTime) return;
    // Both OnUpdate and OnEnd call this method; clearing the flag makes the release happen once
    // for each hold.
    _axisHeld = false;
    if (_controller) _controller->SetAxis(ActionId.Get(), 0, 0);
}

}

namespace Corvantis::Ai::Tasks::Effects {

void SpawnEffect::Describe(TypeBuilder<SpawnEffect>& type) {
    type.Base<BehaviourTask>()
        .Field("EffectPrefab", &SpawnEffect::EffectPrefab)
        .Field("Target", &SpawnEffect::Target)
        .Field("ParentToTarget", &SpawnEffect::ParentToTarget)
        .Field("Position", &SpawnEffect::Position)
        .Field("Rotation", &SpawnEffect::Rotation)
        .Field("Once", &SpawnEffect::Once)
        .Field("Cooldown", &SpawnEffect::Cooldown)
        .Field("FailIfNoEffect", &SpawnEffect::FailIfNoEffect);
}

TaskStatus SpawnEffect::OnUpdate() {
    if (_spawned && Once.Get()) return TaskStatus::Success;
    // A spawn that is still cooling down counts as success, even with FailIfNoEffect. With Once
    // off, a Cooldown of 3 and an effect taken at 10, updates before 13 succeed without spawning.
    if (Time::Now() < _nextSpawnTime) return TaskStatus::Success;
    Ref<Pools::PooledEffect> effect;
    if (const Ref<SceneObject> target = Target.Get()) {
        // The target is passed twice, as the owner and as the place. The other branch has a null
        // owner and gives the place as a position and a rotation.
        effect = Pools::ObjectPool::GetEffectAt(EffectPrefab, target, target, ParentToTarget);
    } else {
        effect = Pools::ObjectPool::GetEffectAt(EffectPrefab, nullptr, Position.Get(), FromEuler(Rotation.Get()));
    }
    _spawned = static_cast<bool>(effect);
    // The cooldown starts only when an effect was obtained, so after a failed attempt the next
    // update may try again at once.
    if (_spawned) _nextSpawnTime = Time::Now() + Cooldown.Get();
    return !_spawned && FailIfNoEffect.Get() ? TaskStatus::Failure : TaskStatus::Success;
}

}

namespace Corvantis::Ai::Tasks::Game {

void WaitForGameState::Describe(TypeBuilder<WaitForGameState>& type) {
    type.Base<BehaviourTask>().Field("State", &WaitForGameState::State).Field("Timeout", &WaitForGameState::Timeout);
}

void WaitForGameState::OnStart() {
    // 0 marks the absence of a deadline, and OnUpdate tests for it. A Timeout of 5 at time 20
    // gives 25.
    _deadline = Timeout.Get() > 0 ? Time::Now() + Timeout.Get() : 0;
}

TaskStatus WaitForGameState::OnUpdate() {
    // Tested before the state, so a round that reaches State in the same update as the deadline
    // still counts as a failure.
    if (_deadline > 0 && Time::Now() >= _deadline) return TaskStatus::Failure;
    const Ref<Gameplay::GameplayRound> round = Gameplay::GameplayManager::CurrentRound();
    // Having no current round is treated like being in another state: the task keeps waiting.
    return round && round->State() == State ? TaskStatus::Success : TaskStatus::Running;
}

}
