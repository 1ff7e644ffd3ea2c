#pragma once

#include "characters/control/Character.h"
#include "characters/players/PlayerIdentity.h"

namespace Corvantis::Players {

/// A character that a player can possess.
class PlayerCharacter : public Control::Character {
public:
    /// Gives the old player, then the new one.
    using PlayerChangeEventHandler = Event<PlayerCharacter&, Ref<Players::Player>, Ref<Players::Player>>;

    PlayerChangeEventHandler PlayerChanged;

    Ref<Players::Player> Player() const { return _player; }
    /// Does not tell the player; Player::SetControlled does both sides.
    void SetPlayer(Ref<Players::Player> player);
    bool HasPlayer() const { return static_cast<bool>(_player); }

protected:
    virtual void RegisterWithPlayer();
    virtual void UnregisterWithPlayer() { SetController(nullptr); }

private:
    Ref<Players::Player> _player;
};

/// A seat at the game, with its score and lives. Its object follows the character that it possesses.
class Player : public Component {
public:
    /// Gives the old character, then the new one.
    using PlayerControlledChanged = Event<Player&, Ref<PlayerCharacter>, Ref<PlayerCharacter>>;
    using PlayerEventHandler = Event<Player&>;
    using PlayerToastEventHandler = Event<Player&, std::string_view>;

    PlayerIdentity Identity;
    PlayerControlledChanged ControlledChanged;
    PlayerEventHandler Scored;
    PlayerEventHandler LivesChanged;
    PlayerToastEventHandler Toasted;

    static void Describe(TypeBuilder<Player>& type);

    PlayerId Id() const { return Identity.Id; }
    const std::string& Name() const { return Identity.Name; }
    Ref<Control::Controller> Controller() const { return _controller; }
    void SetController(Ref<Control::Controller> controller) { _controller = controller; }

    Ref<PlayerCharacter> Controlled() const { return _controlled; }
    void SetControlled(Ref<PlayerCharacter> character);
    bool HasControlled() const { return static_cast<bool>(_controlled); }
    /// Seconds of game time.
    float TimeSinceControlled() const;

    int32_t Score() const { return _score; }
    void SetScore(int32_t score);
    int32_t Lives() const { return _lives; }
    void SetLives(int32_t lives);
    int32_t MaxLives() const;
    bool HasLimitedLives() const;
    bool HasUnlimitedLives() const { return !HasLimitedLives(); }
    bool HasLivesLeft() const { return !OutOfLives(); }
    bool OutOfLives() const { return HasLimitedLives() && _lives <= 0; }

    /// These three are refused unless the round is being played.
    bool AddScore(int32_t delta);
    bool AddLives(int32_t count);
    void AddToast(std::string_view text);

    bool CanDamage(Ref<Damage::Damageable> target) const;
    /// Nobody hurts what is their own.
    bool CanDamage(Ref<Player> other) const { return other && other.Get() != this; }

private:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnApplicationQuit() override { _quitting = true; }

    Ref<Control::Controller> _controller;
    Ref<PlayerCharacter> _controlled;
    int32_t _score = 0;
    int32_t _lives = 0;
    float _lastControlledTime = 0;
    bool _quitting = false;
};

}
