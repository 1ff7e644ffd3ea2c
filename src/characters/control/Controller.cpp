/*
 * Simulates buttons as intervals of frames. Press writes an interval under a name, and the getters
 * compare it with the current frame, so nothing has to run per frame. IsActive masks what the
 * getters return but leaves the intervals alone: a button held across a lock reads as held again
 * afterwards if its interval has not ended.
 */
#include "characters/control/Controller.h"

#include "interaction/damage/Damageable.h"
#include "platform/core/Application.h"

namespace Corvantis::Control {

void BaseController::Describe(TypeBuilder<BaseController>& type) {
    type.Property("IsActive", &BaseController::IsActive)
        .Property("IsLocked", &BaseController::IsLocked)
        .Property("HeldButtons",
                  [](const BaseController& self) {
                      std::vector<std::string> held;
                      // Does not ask IsActive, so a locked controller still lists its held
                      // buttons.
                      for (const auto& [name, button] : self._buttons) {
                          if (button.Pressed <= Frame() && Frame() < button.Released) held.push_back(name);
                      }
                      return held;
                  })
        .Operation("Lock", &BaseController::Lock)
        .Operation("LockFor", &BaseController::LockFor)
        .Operation("Unlock", &BaseController::Unlock);
}

void BaseController::Awake() {
    _damageable = GetComponent<Damage::Damageable>();
}

bool BaseController::IsDestroyed() const {
    return _damageable && _damageable->IsDestroyed();
}

bool BaseController::GetButton(std::string_view name) const {
    const VirtualButton button = ReadButton(name);
    return button.Pressed <= Frame() && Frame() < button.Released && IsActive();
}

bool BaseController::GetButtonDown(std::string_view name) const {
    const VirtualButton button = ReadButton(name);
    // Pressed at frame 100 for 3 frames, a button is held in 100 to 102, down in 99 to 101 and up
    // in 102 to 104. The test for at least 1 keeps a button that was never pressed from reading as
    // down in frames 0 and 1.
    return button.Pressed >= 1 && std::abs(Frame() - button.Pressed) <= 1 && IsActive();
}

bool BaseController::GetButtonUp(std::string_view name) const {
    const VirtualButton button = ReadButton(name);
    return button.Pressed >= 1 && std::abs(Frame() - button.Released) <= 1 && IsActive();
}

void BaseController::Press(std::string_view name, int32_t delay, int32_t duration) {
    // Replaces any earlier interval of that button. The sum is in 64 bits, so the INT32_MAX of
    // PressAndHold does not overflow.
    GetVirtualButton(name) = {.Pressed = Frame() + delay, .Released = Frame() + delay + duration};
}

void BaseController::PressForSeconds(std::string_view name, float delay, float duration) {
    const auto frameRate = static_cast<float>(Service<Application>().TargetFrameRate);
    // At 60 frames a second, 0.5 s becomes 30 frames. A duration that rounds to 0 is raised to 1,
    // as an empty interval would never read as held.
    Press(name, RoundToInt(frameRate * delay), std::max(RoundToInt(frameRate * duration), 1));
}

BaseController::VirtualButton& BaseController::GetVirtualButton(std::string_view name) {
    const auto found = _buttons.find(name);
    return found != _buttons.end() ? found->second : _buttons[std::string(name)];
}

BaseController::VirtualButton BaseController::ReadButton(std::string_view name) const {
    const auto found = _buttons.find(name);
    return found != _buttons.end() ? found->second : VirtualButton();
}

}
