/*
 * Makes the types of players, characters, AI, abilities, cameras and touch controls known, as one
 * of the steps of RegisterGameTypes. Each call takes its types as template arguments, grouped by
 * subject, and the includes above supply their declarations. A new character type that content is
 * to name has to be added to one of these lists, with its header included.
 */
#include "characters/CharacterTypes.h"

#include "characters/abilities/ChargedAbility.h"
#include "characters/abilities/DamageArcAbility.h"
#include "characters/abilities/ProjectileAbility.h"
#include "characters/ai/AiCharacter.h"
#include "characters/ai/AiController.h"
#include "characters/ai/AiInfo.h"
#include "characters/ai/AiPather.h"
#include "characters/ai/AiTwoHanded.h"
#include "characters/aitasks/ControlTasks.h"
#include "characters/aitasks/GroupTasks.h"
#include "characters/aitasks/ObjectTasks.h"
#include "characters/aitasks/PollutionTasks.h"
#include "characters/aitasks/SteeringTasks.h"
#include "characters/aitasks/WanderTasks.h"
#include "characters/cameras/CameraController.h"
#include "characters/cameras/CameraFlash.h"
#include "characters/cameras/CameraRig.h"
#include "characters/cameras/CameraTarget.h"
#include "characters/control/AimingControllable.h"
#include "characters/control/CarryingControllable.h"
#include "characters/control/CharacterTrail.h"
#include "characters/control/ControllableAnimator.h"
#include "characters/control/GlidingSpawners.h"
#include "characters/control/HoverControllable.h"
#include "characters/players/PlayerManager.h"
#include "characters/quorvel/QuorvelManager.h"
#include "characters/touch/AbilityControls.h"
#include "characters/touch/Joystick.h"

namespace Corvantis {

void RegisterCharacterTypes() {
    RegisterTypes<Players::PlayerManager, Players::Player, Players::PlayerCharacter>();
    RegisterTypes<Control::PlayerController, Control::LockPlayerControl, Control::Character,
                  Control::CharacterSpawner>();
    RegisterTypes<Ai::AiController, Ai::AiCharacter, Ai::AiInfo, Ai::AiTwoHanded, Ai::AiPather>();
    // These three movement tasks stand apart from the others, which follow in the block with the
    // namespace alias.
    RegisterTypes<Ai::Tasks::Movement::Seek, Ai::Tasks::Movement::Face, Ai::Tasks::Movement::Stop>();
    // Tasks that aim, press buttons, spawn effects, weigh pollution, wait for the round and work with groups.
    RegisterTypes<Ai::Tasks::Control::AimAt, Ai::Tasks::Control::ControlInput, Ai::Tasks::Effects::SpawnEffect,
                  Ai::Tasks::Game::WaitForGameState>();
    RegisterTypes<Ai::Tasks::Environment::CheckPollutionLevel, Ai::Tasks::Environment::SelectPollutionLevel>();
    RegisterTypes<Ai::Tasks::Objects::AddToGroup, Ai::Tasks::Objects::RemoveFromGroup, Ai::Tasks::Objects::AddUser,
                  Ai::Tasks::Objects::RemoveUser, Ai::Tasks::Objects::CleanupObject,
                  Ai::Tasks::Objects::IsCarryingObject, Ai::Tasks::Objects::SelectFromGroup>();

    {
        namespace Movement = Ai::Tasks::Movement;
        // The alias exists only inside this block, so the short name Movement cannot clash with
        // anything in the rest of the function.
        RegisterTypes<Movement::Flee, Movement::Pursue, Movement::Evade, Movement::Follow, Movement::Cover>();
        RegisterTypes<Movement::Loiter, Movement::Patrol, Movement::Wander, Movement::Search>();
        RegisterTypes<Movement::Flock, Movement::LeaderFollow, Movement::Queue>();
    }
    // Both types live in the Creatures namespace, although their header lies under
    // characters/quorvel.
    RegisterTypes<Creatures::QuorvelManager, Creatures::Quorvel>();
    RegisterTypes<Control::RunningControllable, Control::JumpingControllable, Control::HoverControllable,
                  Control::AimingControllable, Control::AutoAimTarget, Control::CharacterTrail>();
    RegisterTypes<Control::CarryingControllable, Control::Carryable, Control::CarryableSpawner>();
    RegisterTypes<Control::ControllableAnimator, Control::ControllableAnimatorIK, Control::IkTarget>();
    // Ability itself is not in the list: it is abstract and cannot be created on its own.
    // ChargedAbility names it as its base in Describe, as DamageArcAbility in turn names
    // ChargedAbility. AbilityAnimation and AbilityAttachment are not abilities but components that
    // look for one above them.
    RegisterTypes<Abilities::ChargedAbility, Abilities::Firestorm, Abilities::DamageArcAbility,
                  Abilities::ProjectileAbility, Abilities::AbilityAnimation, Abilities::AbilityAttachment>();
    RegisterTypes<Cameras::CameraController, Cameras::QuorvelCamera, Cameras::InitialCameraController,
                  Cameras::LookAtCamera, Cameras::LookAtObject, Cameras::SnapToCameraFocus,
                  Cameras::DisableHardLookAtOnEnable>();
    RegisterTypes<Cameras::CameraFlash, Cameras::CameraTarget, Cameras::CameraTargetAttacher,
                  Cameras::CameraTargetGroup>();
    // The joysticks and touch controls belong to the Ui namespace but are kept under
    // characters/touch, so they are registered with the characters.
    RegisterTypes<Ui::FixedJoystick, Ui::FloatingJoystick, Ui::DynamicJoystick, Ui::VariableJoystick>();
    RegisterTypes<Ui::UiLeftStick, Ui::UiRightStick, Ui::UiTouchButton, Ui::UiSpecialAbility, Ui::UiFireSelector,
                  Ui::UiAbilityIcon, Ui::UiTouchEnabled, Ui::TouchDragDebug>();
}

}
