/*
 * Hands the gameflow classes to RegisterTypes in groups, one area after another, so that a single
 * call covers every group. The classes listed here, such as Audio::AudioManager and
 * Data::GameData, are kept apart from their own descriptions: a static Describe names a class's
 * fields or properties for a TypeBuilder, and this function only lists the class. Writing a
 * Describe therefore does not add a class here; it has to be entered in a list as well.
 */
#include "gameflow/GameflowTypes.h"

#include "gameflow/audio/Footsteps.h"
#include "gameflow/audio/VolumeFade.h"
#include "gameflow/difficulty/DifficultyAdjuster.h"
#include "gameflow/gameplay/GameplayEvents.h"
#include "gameflow/localization/LocalizationManager.h"
#include "gameflow/localization/LocalizedComponents.h"
#include "gameflow/music/MusicManager.h"
#include "gameflow/music/MusicModifier.h"
#include "gameflow/prefs/PrefsManager.h"
#include "gameflow/progress/ProgressBehaviour.h"
#include "gameflow/quality/QualityManager.h"
#include "gameflow/quality/QualityThreshold.h"
#include "gameflow/scenes/LevelExit.h"
#include "gameflow/scenes/LevelManager.h"
#include "gameflow/scenes/SceneManager.h"
#include "gameflow/settings/SettingsManager.h"

namespace Corvantis {

void RegisterGameflowTypes() {
    RegisterTypes<Scenes::SceneManager, Levels::LevelManager, Levels::LevelExit, Game::GameManager,
                  Saves::SaveManager>();
    RegisterTypes<Prefs::PrefsManager, Settings::SettingsManager, Difficulty::DifficultyAdjuster>();
    // ScriptableData, the base of the last two, is not listed itself; they name it through Base in
    // their own Describe.
    RegisterTypes<Data::GameData, Data::RegionData, Data::LevelData>();

    RegisterTypes<Gameplay::GameplayManager, Gameplay::GameplayRound, Gameplay::GameplayEvents,
                  Gameplay::GameplayTimeScale>();
    RegisterTypes<Missions::Mission, Missions::Objective, Missions::ProgressObjective, Missions::ObjectiveConfig>();
    RegisterTypes<Progress::ProgressManager, Progress::ProgressBehaviour>();

    RegisterTypes<Localization::LocalizationManager, Localization::LocalizationSettings, Localization::Language,
                  Localization::LocalizedText, Localization::LocalizedImage, Localization::LocalizedActivation,
                  Localization::LocalizedGameObject, Localization::LocalizedBehaviour>();
    RegisterTypes<Audio::AudioManager, Audio::AudioSettings, Audio::VolumeFade, Music::MusicManager>();
    // FootstepConfig has a Describe but no entry, being held by value inside Footsteps.
    RegisterTypes<Audio::Footsteps, Music::MusicModifier>();
    RegisterTypes<Quality::QualityManager, Quality::QualityBehaviorThreshold, Quality::QualityObjectThreshold,
                  Quality::QualityRendererThreshold, Quality::ShaderQuality, Quality::PhysicsQuality>();
}

}
