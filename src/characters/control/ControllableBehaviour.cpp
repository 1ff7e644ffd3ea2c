/*
 * Holds the current controller and passes it to UpdateControllable in the one phase that
 * UpdateMode names. PhysicsUpdate raises a flag that Update reads and LateUpdate clears, so a
 * subclass that overrides one of these has to call the base version.
 */
#include "characters/control/ControllableBehaviour.h"

#include "gameflow/gameplay/GameplayManager.h"

namespace Corvantis::Control {

void ControllableBehaviour::Describe(TypeBuilder<ControllableBehaviour>& type) {
    type.Field("UpdateMode", &ControllableBehaviour::UpdateMode)
        .Property("Controlled", &ControllableBehaviour::Controlled);
}

Ref<Gameplay::GameplayRound> ControllableBehaviour::Round() {
    return Gameplay::GameplayManager::CurrentRound();
}

bool ControllableBehaviour::IsRoundPlaying() {
    const Ref<Gameplay::GameplayRound> round = Round();
    return round && round->IsPlaying();
}

void ControllableBehaviour::SetController(Ref<Control::Controller> controller) {
    if (controller == _controller) return;
    // The old controller stays current while it is unregistered, and the event comes last, when
    // the new one is already registered.
    const Ref<Control::Controller> old = _controller;
    if (old) UnregisterWithController();
    _controller = controller;
    if (controller) RegisterWithController();
    ControllerChanged.Raise(*this, old, controller);
}

void ControllableBehaviour::PhysicsUpdate() {
    _physicsStepped = true;
    UpdateIn(ControllableUpdateMode::PhysicsStep);
}

void ControllableBehaviour::Update() {
    UpdateIn(ControllableUpdateMode::EachFrame);
    if (_physicsStepped) UpdateIn(ControllableUpdateMode::FrameAfterPhysicsStep);
}

void ControllableBehaviour::LateUpdate() {
    UpdateIn(ControllableUpdateMode::LateFrame);
    // Cleared here and not in Update, because both phases need it. Three physics steps before one
    // frame still give one update.
    if (std::exchange(_physicsStepped, false)) UpdateIn(ControllableUpdateMode::LateFrameAfterPhysicsStep);
}

void ControllableBehaviour::UpdateIn(ControllableUpdateMode mode) {
    if (UpdateMode == mode && _controller) UpdateControllable(*_controller);
}

}
