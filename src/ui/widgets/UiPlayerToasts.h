#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace Corvantis {

class Label;

namespace Players {
class Player;
}

/// Lets content raise a toast.
class AddPlayerToast : public Component {
public:
    std::string Toast;  ///< A key.
    bool ActivateOnEnable = true;
    float ActivationDelay = 0;  ///< Seconds of game time.

    static void Describe(TypeBuilder<AddPlayerToast>& type);

    void Activate();

private:
    void OnEnable() override;
};

}

namespace Corvantis::Ui {

/// One toast on screen. Its template has to see to its return to the pool.
class UiPlayerToast : public Component {
public:
    Ref<Label> Text;
    float ScaleDuration = 0.5f;
    float FadeDuration = 1;
    float FadeDelay = 0;
    float FadeFrom = 1;
    float FadeTo = 0;
    Ease FadeEaseType = Ease::OutQuad;

    static void Describe(TypeBuilder<UiPlayerToast>& type);

    void Configure(std::string_view key);
};

/// Something more that goes with one toast.
struct UiToastEffect {
    std::string Id;  ///< The toast's key.
    Ref<SceneObject> Prefab;
    float Cooldown = 0;  ///< Counts when it is longer than the usual one.

    static void Describe(TypeBuilder<UiToastEffect>& type);
};

/// Shows a player's toasts one after another, in game time. One that is showing or waiting is not queued again.
class UiPlayerToasts : public Component {
public:
    bool AutoPopulatePlayer = false;  ///< Takes the round's player whenever it is enabled.
    float ToastCooldown = 2;
    Ref<UiPlayerToast> ToastEffectPrefab;
    std::vector<UiToastEffect> ToastEffects;

    static void Describe(TypeBuilder<UiPlayerToasts>& type);

    Ref<Players::Player> Player() const { return _player; }
    void SetPlayer(Ref<Players::Player> player);
    void AddToast(std::string_view key);

private:
    void OnEnable() override;
    void OnDisable() override { SetPlayer(nullptr); }
    void Update() override;

    Ref<Players::Player> _player;
    std::vector<std::string> _toasts;
    std::string _currentToast;
    float _nextToastTime = 0;
};

}
