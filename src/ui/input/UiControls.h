#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UiEvents.h"

namespace Corvantis {
class Dropdown;
class InputController;
class InputPlayer;
}

namespace Corvantis::Ui {

using PlayerEvent = BindableEvent<Ref<InputPlayer>>;

/// Turns a named action, from any controller, into an event. A press that brought it on screen does not count.
class UiButtonAction : public Component {
public:
    std::string Action;
    std::vector<std::string> Alternates;
    bool AxisButton = false;       ///< Set it when the action can come from a stick.
    bool ActiveInDialogs = false;  ///< Otherwise it rests while a dialog shows, and for a second after.
    bool ActiveInDropdowns = false;
    Ref<SceneObject> ActionEffectPrefab;
    BindableEvent<> OnAction;
    PlayerEvent OnPlayerAction;

    static void Describe(TypeBuilder<UiButtonAction>& type);

    static InputPlayer& GetPlayerForController(const InputController& controller);
    /// These two return whether the events were raised.
    bool ActivateForController(const InputController& controller);
    bool Activate(InputPlayer& player);

private:
    void OnEnable() override { _enabledFrame = Time::FrameCount(); }
    void Update() override;

    int32_t _enabledFrame = 0;
};

/// Makes sure that the list of the dropdown on its object does not stay open across being hidden.
class UiDropdown : public Component {
public:
    bool IsDropdownShowing() const;
    bool IsShowing() const { return IsDropdownShowing(); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine CloseAtEndOfFrame();

    Ref<Dropdown> _dropdown;
};

class UiSelectable : public Component {
public:
    bool StaySelectedWithMouse = false;  ///< Its view selects it even while the mouse is in use.

    static void Describe(TypeBuilder<UiSelectable>& type);
};

/// Relays presses on its rectangle to content.
class UiPointerEvents : public Component, public PointerHandler {
public:
    BindableEvent<> OnDown;
    BindableEvent<> OnUp;

    static void Describe(TypeBuilder<UiPointerEvents>& type);

private:
    void OnPointerDown(const PointerEvent&) override { OnDown.Raise(); }
    void OnPointerUp(const PointerEvent&) override { OnUp.Raise(); }
};

}
