#pragma once

#include "framework/singleton/ScriptableSingleton.h"
#include "gameflow/difficulty/DifficultyLevel.h"

namespace Corvantis {
class Sprite;
}

namespace Corvantis::Creatures {
class Quorvel;
}

namespace Corvantis::Data {

class GameData;
class RegionData;

enum class ObjectiveType { Progress };
enum class ObjectiveDisplay { None = -1, Single, Multiple, Percentage };
enum class ObjectiveImportance { Mandatory, Optional };

struct ObjectiveData {
    std::string Id;  ///< The progress statistic that it counts, and the stem of its keys.
    Ref<Sprite> Icon;
    Corvantis::Color Color = Corvantis::Color::Clear;
    float Weight = 0;  ///< In the rating.
    ObjectiveType Type = ObjectiveType::Progress;
    ObjectiveDisplay Display = ObjectiveDisplay::Single;
    ObjectiveImportance Importance = ObjectiveImportance::Mandatory;
    float Value = 0;  ///< The target.

    static void Describe(TypeBuilder<ObjectiveData>& type);

    std::string NameFormat() const { return Id + "NameFormat"; }
    std::string CounterFormat() const { return Id + "CounterFormat"; }
    std::string ProgressFormat() const { return Id + "ProgressFormat"; }
};

struct DifficultyData {
    Difficulty::DifficultyLevel Level = Difficulty::DifficultyLevel::Normal;
    int32_t StartingLives = 0;  ///< 0 or less: lives are not limited.
    int32_t MaxLives = 0;

    static void Describe(TypeBuilder<DifficultyData>& type);
};

/// What levels and regions have in common.
class ScriptableData : public Asset {
public:
    std::string Id;  ///< Also the stem of its keys.
    float TargetScoreMultiplier = 1;

    static void Describe(TypeBuilder<ScriptableData>& type);

    std::string DisplayName() const { return Id + "Name"; }
};

class LevelData : public ScriptableData {
public:
    bool HasCustomSceneId = false;
    std::string CustomSceneId;
    bool Optional = false;  ///< A side level: it has no number, and unlocks nothing.
    bool CanUnlock = true;
    std::vector<ObjectiveData> Objectives;
    bool TargetScoreLocked = false;  ///< No multiplier applies.
    float TargetScore = 0;           ///< 0 or less: there is no score objective.
    float TimeLimit = 0;             ///< Seconds. 0 or less: none.

    static void Describe(TypeBuilder<LevelData>& type);

    static Ref<GameData> Game();
    Ref<RegionData> Region() const;
    bool Numbered() const { return !Optional; }
    /// From 1 within its region; 0 for an optional level, or one in no region.
    int Number() const;
    const std::string& SceneId() const { return HasCustomSceneId ? CustomSceneId : Id; }
    std::string DisplayMissionInfo() const { return Id + "MissionInfo"; }
};

class RegionData : public ScriptableData {
public:
    std::string SceneId;                 ///< Of its map.
    std::vector<Ref<LevelData>> Levels;  ///< In the order of play.

    static void Describe(TypeBuilder<RegionData>& type);

    std::vector<Ref<LevelData>> NumberedLevels() const;
    /// From 1; 0 when the campaign does not list it.
    int Number() const;
    std::string DisplayNumber() const { return Id + "Number"; }
};

/// The authored campaign. Its look-ups give the first match.
class GameData : public Singleton::ScriptableSingleton<GameData> {
public:
    std::vector<Ref<Creatures::Quorvel>> Roster;
    std::vector<Ref<LevelData>> Levels;
    std::vector<Ref<RegionData>> Regions;
    float TargetScoreMultiplier = 1;
    std::vector<DifficultyData> Difficulty;

    static void Describe(TypeBuilder<GameData>& type);

    Ref<LevelData> GetLevelById(std::string_view id) const;
    Ref<RegionData> GetRegionById(std::string_view id) const;
    Ref<RegionData> GetRegionForLevel(const LevelData& level) const;
    /// A row of zeros when there is none.
    DifficultyData GetDifficultyData(Difficulty::DifficultyLevel level) const;
};

}
