#pragma once

#include "platform/scene/Component.h"

namespace Corvantis {

class CanvasGroup;
class Image;

namespace Players {
class Player;
}

class UiLifeIcon : public Component {
public:
    Ref<Image> Icon, Glow, Burst;  ///< Each on an object of its own.
    float TurnOnDuration = 0.25f;
    float TurnOffDuration = 0.25f;

    static void Describe(TypeBuilder<UiLifeIcon>& type);

    void SetOn(bool on, bool animated);
    void TurnOn(bool animated);
    void TurnOff(bool animated);

private:
    void Awake() override { _on ? TurnOn(false) : TurnOff(false); }

    bool _on = false;
};

}

namespace Corvantis::Ui {

/// The row of the player's lives. It shows only while they are limited.
class UiLives : public Component {
public:
    std::vector<Ref<UiLifeIcon>> Icons;  ///< One for each life that a player can have.
    Ref<CanvasGroup> Group;

    static void Describe(TypeBuilder<UiLives>& type);

    /// Its owner's wish.
    bool Visible() const { return _visible; }
    void SetVisible(bool visible);
    bool Showing() const { return _showing; }
    void SetShowing(bool showing);
    void UpdateShowing();
    void UpdateLifeIcons();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Players::Player> _player;
    bool _visible = true;
    bool _showing = false;
};

}
