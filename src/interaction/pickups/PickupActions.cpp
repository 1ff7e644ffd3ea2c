/*
 * Applies the separate effects of a pickup: health, lives, progress, score, special energy, a
 * message or an environment update. UseIfEnabled is the way in, and each action then finds its
 * target on the user or in a global manager. The health, lives, score and special actions show
 * their toast only if the target's method reports success.
 */
#include "interaction/pickups/PickupActions.h"

#include "characters/abilities/ChargedAbility.h"
#include "characters/control/PlayerController.h"
#include "characters/players/Player.h"
#include "gameflow/gameplay/GameplayRound.h"
#include "interaction/damage/Damageable.h"
#include "world/environment/EnvironmentManager.h"

namespace Corvantis::Pickups {

namespace {

Ref<Players::Player> PlayerOf(const SceneObject& user) {
    const auto character = user.GetComponent<Players::PlayerCharacter>();
    // Lives and score belong to the player behind the character, so a user that is no player
    // character yields null.
    return character ? character->Player() : nullptr;
}

}

void PickupAction::UseIfEnabled(SceneObject& user) {
    // A disabled action is passed over without holding up the others.
    if (IsEnabled()) Use(user);
}

void PickupAction::AddToast(std::string_view toast) {
    // This toast goes to the player of the round, whoever the user is.
    const auto player = Gameplay::GameplayRound::Player();
    if (player && !toast.empty()) player->AddToast(toast);
}

void AddHealthAction::Describe(TypeBuilder<AddHealthAction>& type) {
    type.Field("Health", &AddHealthAction::Health)
        .Field("Toast", &AddHealthAction::Toast)
        .Field("CanUseWithFullHealth", &AddHealthAction::CanUseWithFullHealth);
}

bool AddHealthAction::CanBeUsedBy(SceneObject& user) const {
    const auto damageable = user.GetComponent<Damage::Damageable>();
    // With the default settings an undamaged user is refused, which leaves the whole pickup
    // untaken, other actions included.
    return damageable && (CanUseWithFullHealth || damageable->HasDamage());
}

void AddHealthAction::Use(SceneObject& user) {
    const auto damageable = user.GetComponent<Damage::Damageable>();
    // The Damager is looked up on this action's object, not on the user.
    if (damageable && damageable->Heal(Health, GetComponent<Damage::Damager>())) AddToast(Toast);
}

void AddLivesAction::Describe(TypeBuilder<AddLivesAction>& type) {
    type.Field("Lives", &AddLivesAction::Lives).Field("Toast", &AddLivesAction::Toast);
}

void AddLivesAction::Use(SceneObject& user) {
    // Lives have no check in advance, so the pickup is used up even if none are added.
    if (const auto player = PlayerOf(user); player && player->AddLives(Lives)) AddToast(Toast);
}

void AddProgressAction::Describe(TypeBuilder<AddProgressAction>& type) {
    type.Field("Id", &AddProgressAction::Id)
        .Field("Action", &AddProgressAction::Action)
        .Field("Value", &AddProgressAction::Value);
}

void AddProgressAction::Use(SceneObject&) {
    if (const auto progress = Progress::ProgressManager::Instance()) progress->Progress(Action, Id, Value);
}

void AddScoreAction::Describe(TypeBuilder<AddScoreAction>& type) {
    type.Field("Score", &AddScoreAction::Score).Field("Toast", &AddScoreAction::Toast);
}

void AddScoreAction::Use(SceneObject& user) {
    if (const auto player = PlayerOf(user); player && player->AddScore(Score)) AddToast(Toast);
}

void AddSpecialAction::Describe(TypeBuilder<AddSpecialAction>& type) {
    type.Field("Energy", &AddSpecialAction::Energy).Field("Toast", &AddSpecialAction::Toast);
}

void AddSpecialAction::Use(SceneObject& user) {
    const auto character = user.GetComponent<Control::Character>();
    // A character may lack a special ability, so that is tested before energy is added.
    if (character && character->SpecialAbility() && character->SpecialAbility()->AddEnergy(Energy)) AddToast(Toast);
}

void AddToastAction::Describe(TypeBuilder<AddToastAction>& type) {
    type.Field("Toast", &AddToastAction::Toast);
}

void AddToastAction::Use(SceneObject& user) {
    const auto character = user.GetComponent<Control::Character>();
    const auto controller = character ? character->Controller().As<Control::PlayerController>() : nullptr;
    // Unlike AddToast, this addresses the player who controls the user, and a character under
    // another kind of controller gets nothing.
    if (controller && controller->Player()) controller->Player()->AddToast(Toast);
}

void UpdateEnvironmentAction::Describe(TypeBuilder<UpdateEnvironmentAction>& type) {
    type.Field("Delay", &UpdateEnvironmentAction::Delay);
}

void UpdateEnvironmentAction::Use(SceneObject&) {
    // The delay is handed on and not waited out here, because the pickup's object may be switched
    // off right after its actions.
    if (const auto environment = Environment::EnvironmentManager::Instance()) environment->RequestStateUpdate(Delay);
}

}
