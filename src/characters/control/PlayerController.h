#pragma once

#include "characters/control/Controller.h"

namespace Corvantis {
class InputPlayer;
}

namespace Corvantis::Ui {
class Joystick;
}

namespace Corvantis::Control {

/// A person's input: their devices, merged with the buttons and sticks on the screen.
class PlayerController : public BaseController {
public:
    /// Real seconds, so that the press that closes the menu does not also reach the creature.
    static constexpr float PauseMenuCooldown = 0.25f;

    Ref<Ui::Joystick> MovementJoystick;
    Ref<Ui::Joystick> AimingJoystick;

    static void PauseMenuOpened() { Service<PauseMenu>().Open = true; }
    static void PauseMenuClosed() { Service<PauseMenu>() = {.CloseTime = Time::RealNow() + PauseMenuCooldown}; }
    static bool PauseMenuOpen() { return Service<PauseMenu>().Open; }
    static bool PauseMenuRecentlyClosed() { return Time::RealNow() < Service<PauseMenu>().CloseTime; }

    Ref<Players::Player> Player() const { return _player; }
    Ref<InputPlayer> Input() const { return _input; }

    bool GetButton(std::string_view name) const override;
    bool GetButtonDown(std::string_view name) const override;
    bool GetButtonUp(std::string_view name) const override;
    float GetAxis(std::string_view name) const override;
    Vector3 GetMousePosition() const override;
    AimMethod GetAimMethod() const override;
    bool HasTouch() const override;
    bool HasMouse() const override;
    bool HasKeyboard() const override;
    void Configure(Players::Player& player) override;
    bool IsPaused() const override;
    bool IsActive() const override;

private:
    struct PauseMenu {
        bool Open = false;
        float CloseTime = 0;
    };

    Ref<Players::Player> _player;
    Ref<InputPlayer> _input;
};

enum class LockPlayerMode { Indefinitely, Duration };

/// Lets content take the controls away from the player.
class LockPlayerControl : public Component {
public:
    LockPlayerMode Mode = LockPlayerMode::Indefinitely;
    float Duration = 5;  ///< Seconds of game time.
    bool LockOnEnable = true;
    bool UnlockOnDisable = true;

    static void Describe(TypeBuilder<LockPlayerControl>& type);

    void Lock();
    void Unlock();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}
