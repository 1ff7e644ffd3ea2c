#pragma once

#include "platform/input/InputDevices.h"
#include "platform/input/InputMapping.h"
#include "platform/ui/UiEvents.h"

namespace Corvantis {
class SceneObject;
class Selectable;
}

namespace Corvantis::Ui {

enum class UiInputSource { RecentlyActive, Current };

/// What screens need to know about the devices: which one is in use, and what is selected.
namespace UiInput {

inline constexpr int32_t MouseAndKeysPlayerId = 0;
inline constexpr float RecentlyActiveDuration = 1;  ///< Real seconds, as are all durations here.

InputController& LastActiveController();
inline InputController& CurrentController() {
    return LastActiveController();
}
inline ControllerType LastActiveControllerType() {
    return LastActiveController().Type();
}
inline bool LastActiveWasJoystick() {
    return LastActiveControllerType() == ControllerType::Joystick;
}
/// The answer sticks until that controller has rested for a second, whatever else is used meanwhile.
InputController& RecentlyActiveController();
InputController& GetController(UiInputSource source);

/// The system player when nobody holds it.
InputPlayer& PlayerHolding(const InputController& controller);
inline InputPlayer& LastActivePlayer() {
    return PlayerHolding(LastActiveController());
}
inline InputPlayer& CurrentPlayer() {
    return LastActivePlayer();
}
inline InputPlayer& RecentlyActivePlayer() {
    return PlayerHolding(RecentlyActiveController());
}
inline InputPlayer& GetPlayer(UiInputSource source) {
    return PlayerHolding(GetController(source));
}
InputPlayer& SystemPlayer();
Ref<InputPlayer> MouseAndKeysPlayer();

bool IsRecentlyActive(Ref<InputController> controller, float duration);
bool IsMouseRecentlyActive(float duration);
bool IsKeyboardRecentlyActive(float duration);
bool IsMouseOrKeyboardRecentlyActive(float duration);
bool IsPlayerRecentlyActive(Ref<InputPlayer> player, ControllerType type, float duration);
bool IsUsingControllerOfType(Ref<InputPlayer> player, ControllerType type);
/// A pad was used last, and nothing else for a second: screens then select a control unasked.
bool IsPadInCharge();

Ref<SceneObject> Selection();
bool IsUiSelected();
Ref<Selectable> Selected();
void SetSelection(Ref<SceneObject> object);
/// Nothing is selected, or else something hidden that is not this control.
bool HasSelectionStrayedFrom(const Selectable& control);
void MoveSelection(MoveDirection direction);

/// Starts the player's first pad that can vibrate at the level, 0..1, and fades it out. It replaces their last one.
void Vibrate(InputPlayer& player, int32_t motor, float level, float duration);
inline void VibrateCurrentPlayer(int32_t motor, float level, float duration) {
    Vibrate(CurrentPlayer(), motor, level, duration);
}

/// Ask once a frame. When nobody has pressed it for `timeout`, the lowest id among those who did is the answer.
Ref<InputPlayer> GetFirstPlayerButtonDown(std::string_view button, float timeout);

}

}
