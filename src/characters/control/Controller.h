#pragma once

#include "platform/scene/Component.h"

#include <map>

namespace Corvantis::Damage {
class Damageable;
}

namespace Corvantis::Players {
class Player;
}

namespace Corvantis::Control {

/// What aim input means: a direction as from a stick, or a point on the screen as from a mouse.
enum class AimMethod { Direction, Point };

/// Where a character's input comes from, as named buttons and axes. No character reads a device.
class Controller : public Component {
public:
    virtual bool GetButton(std::string_view name) const = 0;
    virtual bool GetButtonDown(std::string_view name) const = 0;
    virtual bool GetButtonUp(std::string_view name) const = 0;
    /// From -1 to 1.
    virtual float GetAxis(std::string_view name) const = 0;
    /// In screen pixels.
    virtual Vector3 GetMousePosition() const = 0;
    virtual AimMethod GetAimMethod() const = 0;
    /// What shots and throws should go for. A person has none.
    virtual Ref<SceneObject> AimTarget() const { return {}; }

    virtual bool HasTouch() const = 0;
    virtual bool HasMouse() const = 0;
    virtual bool HasKeyboard() const = 0;
    bool HasKeyboardOrMouse() const { return HasKeyboard() || HasMouse(); }

    virtual void Configure(Players::Player&) {}
    /// Clears input that would otherwise linger.
    virtual void Reset() {}
};

/// A controller with buttons that code presses. A press counts as down, and a release as up, from the frame before it
/// to the frame after it, so that a reader in any phase sees it.
class BaseController : public Controller {
public:
    static void Describe(TypeBuilder<BaseController>& type);

    bool GetButton(std::string_view name) const override;
    bool GetButtonDown(std::string_view name) const override;
    bool GetButtonUp(std::string_view name) const override;

    /// Delays and durations are in frames.
    void Press(std::string_view name, int32_t delay, int32_t duration);
    void PressNow(std::string_view name, int32_t duration) { Press(name, 0, duration); }
    void PressNextFrame(std::string_view name, int32_t duration) { Press(name, 1, duration); }
    void PressAndHold(std::string_view name, int32_t delay = 0) { Press(name, delay, INT32_MAX); }
    /// Counted in frames at the target frame rate; it lasts one at least.
    void PressForSeconds(std::string_view name, float delay, float duration);
    void Release(std::string_view name) { GetVirtualButton(name).Released = Frame(); }

    /// In game time.
    void LockFor(float seconds) { _unlockTime = Time::Now() + seconds; }
    void Lock() { _unlockTime = LargestFloat; }
    void Unlock() { LockFor(0); }
    bool IsLocked() const { return Time::Now() < _unlockTime; }

    virtual bool IsPaused() const { return Time::Scale() <= 0; }
    bool IsDestroyed() const;
    /// While it is not, it reports no input.
    virtual bool IsActive() const { return !IsPaused() && !IsDestroyed() && !IsLocked(); }

protected:
    static int64_t Frame() { return Time::FrameCount(); }

    void Awake() override;

private:
    struct VirtualButton {
        int64_t Pressed = 0;   ///< The first frame in which it is held; 0 until it has been pressed.
        int64_t Released = 0;  ///< The first in which it no longer is.
    };

    VirtualButton& GetVirtualButton(std::string_view name);
    VirtualButton ReadButton(std::string_view name) const;

    std::map<std::string, VirtualButton, std::less<>> _buttons;
    Ref<Damage::Damageable> _damageable;
    float _unlockTime = 0;
};

}
