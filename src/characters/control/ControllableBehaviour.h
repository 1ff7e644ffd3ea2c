#pragma once

#include "characters/control/Controller.h"

namespace Corvantis::Gameplay {
class GameplayRound;
}

namespace Corvantis::Control {

/// The last two skip the frames in which physics did not step.
enum class ControllableUpdateMode {
    PhysicsStep,
    EachFrame,
    LateFrame,
    FrameAfterPhysicsStep,
    LateFrameAfterPhysicsStep
};

/// A part of a character that polls a controller, and is idle without one.
class ControllableBehaviour : public Component {
public:
    /// Gives the old controller, then the new one.
    using ControllerChangeEventHandler =
        Event<ControllableBehaviour&, Ref<Control::Controller>, Ref<Control::Controller>>;

    ControllableUpdateMode UpdateMode = ControllableUpdateMode::PhysicsStep;
    ControllerChangeEventHandler ControllerChanged;

    static void Describe(TypeBuilder<ControllableBehaviour>& type);

    static Ref<Gameplay::GameplayRound> Round();
    static bool IsRoundPlaying();

    Ref<Control::Controller> Controller() const { return _controller; }
    void SetController(Ref<Control::Controller> controller);
    bool Controlled() const { return static_cast<bool>(_controller); }

protected:
    void PhysicsUpdate() override;
    void Update() override;
    void LateUpdate() override;

    virtual void UpdateControllable(Control::Controller& controller) = 0;
    /// Controller() is the one in question during both.
    virtual void RegisterWithController() {}
    virtual void UnregisterWithController() {}

private:
    void UpdateIn(ControllableUpdateMode mode);

    Ref<Control::Controller> _controller;
    bool _physicsStepped = false;
};

}
