/*
 * Links a player to the character it controls and keeps the player's score and lives.
 * Player::SetControlled changes both sides of the link: it frees the old character through
 * SetPlayer, stores the new one, and the new character's SetPlayer then takes over the player's
 * controller. AddScore and AddLives refuse outside a running round and bound the sum, then go
 * through the setters, which raise their events only on a real change.
 */
#include "characters/players/Player.h"

#include "gameflow/gameplay/GameplayManager.h"
#include "gameflow/progress/ProgressManager.h"
#include "interaction/damage/Damageable.h"

namespace Corvantis::Players {

using Gameplay::GameplayManager;

namespace {

/// Stops at the ends of the range, as the stored counts do, rather than wrapping around.
int32_t SaturatedSum(int32_t a, int32_t b) {
    // Adding in 64 bits keeps the sum itself from overflowing: INT32_MAX + 1 is clamped back to
    // INT32_MAX.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, INT32_MIN, INT32_MAX));
}

}

void PlayerCharacter::SetPlayer(Ref<Players::Player> player) {
    if (player == _player) return;
    const Ref<Players::Player> old = _player;
    // Runs while _player is still the old one. RegisterWithPlayer must wait until the new one is
    // stored, since it reads the controller from _player.
    if (old) UnregisterWithPlayer();
    _player = player;
    if (player) RegisterWithPlayer();
    PlayerChanged.Raise(*this, old, player);
}

void PlayerCharacter::RegisterWithPlayer() {
    SetController(_player->Controller());
}

void Player::Describe(TypeBuilder<Player>& type) {
    type.Field("Identity", &Player::Identity)
        .Property("Score", &Player::Score)
        .Property("Lives", &Player::Lives)
        .Property("HasControlled", &Player::HasControlled)
        .Operation("AddScore", &Player::AddScore)
        .Operation("AddLives", &Player::AddLives)
        .Operation("AddToast", &Player::AddToast);
}

void Player::Awake() {
    _controller = GetComponent<Control::Controller>();
    if (_controller) _controller->Configure(*this);
}

void Player::LateUpdate() {
    if (!_controlled) return;
    Host().SetPose(_controlled->Host().Position(), _controlled->Host().Rotation());
    // Stamped on every update with a character, so that TimeSinceControlled counts from the last
    // one before the release.
    _lastControlledTime = Time::Now();
}

void Player::OnDisable() {
    if (_controller && !_quitting) _controller->Reset();
}

void Player::SetControlled(Ref<PlayerCharacter> character) {
    if (character == _controlled) return;
    const Ref<PlayerCharacter> old = _controlled;
    // Listeners to the old character's PlayerChanged still find it in Controlled(), which changes
    // only on the next line.
    if (old) old->SetPlayer(nullptr);
    _controlled = character;
    if (character) character->SetPlayer(this);
    ControlledChanged.Raise(*this, old, character);
}

float Player::TimeSinceControlled() const {
    return _controlled ? 0 : std::max(Time::Now() - _lastControlledTime, 0.0f);
}

void Player::SetScore(int32_t score) {
    // The new score is stored before the event, so listeners read the new value.
    if (std::exchange(_score, score) != score) Scored.Raise(*this);
}

void Player::SetLives(int32_t lives) {
    if (std::exchange(_lives, lives) != lives) LivesChanged.Raise(*this);
}

int32_t Player::MaxLives() const {
    return GameplayManager::CurrentRound()->MaxLives();
}

bool Player::HasLimitedLives() const {
    return GameplayManager::CurrentRound()->StartingLives() > 0;
}

bool Player::AddScore(int32_t delta) {
    if (!PlayerCharacter::IsRoundPlaying()) return false;
    SetScore(SaturatedSum(_score, delta));
    if (const auto progress = Progress::ProgressManager::Instance())
        progress->Increment("Score", static_cast<float>(delta));
    return true;
}

bool Player::AddLives(int32_t count) {
    if (!PlayerCharacter::IsRoundPlaying()) return false;
    // With 2 lives, a count of 5 and a maximum of 3, the result is 3.
    SetLives(std::min(SaturatedSum(_lives, count), MaxLives()));
    return true;
}

void Player::AddToast(std::string_view text) {
    if (PlayerCharacter::IsRoundPlaying()) Toasted.Raise(*this, text);
}

bool Player::CanDamage(Ref<Damage::Damageable> target) const {
    if (!target || target->IsDestroyed()) return false;
    const Ref<Player> owner = target->Player();
    // What belongs to no player can be damaged by any of them.
    return !owner || CanDamage(owner);
}

}
