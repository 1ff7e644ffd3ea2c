/*
 * Describes the authored campaign data and answers questions about it. Levels and regions store
 * neither their number nor their parent; both are worked out at each call by searching the lists
 * in GameData, so reordering a list renumbers what is in it. A level's number takes two steps:
 * GameData finds the region that lists it, and its place among that region's numbered levels is
 * the result.
 */
#include "gameflow/data/GameData.h"

#include "characters/quorvel/Quorvel.h"
#include "platform/render/Texture.h"

namespace Corvantis::Data {
namespace {

template <class T>
Ref<T> FindFirst(const std::vector<Ref<T>>& list, auto matches) {
    // Empty entries are skipped here, so the conditions passed in may use their argument without a
    // check.
    const auto found = std::ranges::find_if(list, [&](Ref<T> each) { return each && matches(*each); });
    return found == list.end() ? nullptr : *found;
}

/// From 1; 0 when it is absent.
template <class T>
int PlaceOf(const T& item, const std::vector<Ref<T>>& list) {
    // Compares addresses, not ids, so a copy with the same id is not found. The first entry is at
    // offset 0 and gets 1, which leaves 0 free to mean absent.
    const auto found = std::ranges::find(list, &item, &Ref<T>::Get);
    return found == list.end() ? 0 : static_cast<int>(found - list.begin()) + 1;
}

}

void ObjectiveData::Describe(TypeBuilder<ObjectiveData>& type) {
    type.Field("Id", &ObjectiveData::Id)
        .Field("Icon", &ObjectiveData::Icon)
        .Field("Color", &ObjectiveData::Color)
        .Field("Weight", &ObjectiveData::Weight)
        .Field("Type", &ObjectiveData::Type)
        .Field("Display", &ObjectiveData::Display)
        .Field("Importance", &ObjectiveData::Importance)
        .Field("Value", &ObjectiveData::Value);
}

void DifficultyData::Describe(TypeBuilder<DifficultyData>& type) {
    type.Field("Level", &DifficultyData::Level)
        .Field("StartingLives", &DifficultyData::StartingLives)
        .Field("MaxLives", &DifficultyData::MaxLives);
}

void ScriptableData::Describe(TypeBuilder<ScriptableData>& type) {
    type.Field("Id", &ScriptableData::Id).Field("TargetScoreMultiplier", &ScriptableData::TargetScoreMultiplier);
}

void LevelData::Describe(TypeBuilder<LevelData>& type) {
    type.Base<ScriptableData>()
        .Field("HasCustomSceneId", &LevelData::HasCustomSceneId)
        .Field("CustomSceneId", &LevelData::CustomSceneId)
        .Field("Optional", &LevelData::Optional)
        .Field("CanUnlock", &LevelData::CanUnlock)
        .Field("Objectives", &LevelData::Objectives)
        .Field("TargetScoreLocked", &LevelData::TargetScoreLocked)
        .Field("TargetScore", &LevelData::TargetScore)
        .Field("TimeLimit", &LevelData::TimeLimit);
}

Ref<GameData> LevelData::Game() {
    return GameData::Instance();
}

Ref<RegionData> LevelData::Region() const {
    return Game()->GetRegionForLevel(*this);
}

int LevelData::Number() const {
    // With levels A, B and C, of which B is optional, C is number 2. B is missing from the
    // filtered list and so gets 0.
    return Region() ? PlaceOf(*this, Region()->NumberedLevels()) : 0;
}

void RegionData::Describe(TypeBuilder<RegionData>& type) {
    type.Base<ScriptableData>().Field("SceneId", &RegionData::SceneId).Field("Levels", &RegionData::Levels);
}

std::vector<Ref<LevelData>> RegionData::NumberedLevels() const {
    // Works on a copy, as the authored list must keep its optional levels.
    std::vector<Ref<LevelData>> numbered = Levels;
    std::erase_if(numbered, [](Ref<LevelData> level) { return !level || level->Optional; });
    return numbered;
}

int RegionData::Number() const {
    // Unlike the levels, the regions are not filtered first, so an empty entry still takes up a
    // number.
    return PlaceOf(*this, GameData::Instance()->Regions);
}

void GameData::Describe(TypeBuilder<GameData>& type) {
    type.Field("Roster", &GameData::Roster)
        .Field("Levels", &GameData::Levels)
        .Field("Regions", &GameData::Regions)
        .Field("TargetScoreMultiplier", &GameData::TargetScoreMultiplier)
        .Field("Difficulty", &GameData::Difficulty);
}

Ref<LevelData> GameData::GetLevelById(std::string_view id) const {
    return FindFirst(Levels, [&](const LevelData& level) { return level.Id == id; });
}

Ref<RegionData> GameData::GetRegionById(std::string_view id) const {
    return FindFirst(Regions, [&](const RegionData& region) { return region.Id == id; });
}

Ref<RegionData> GameData::GetRegionForLevel(const LevelData& level) const {
    // Searches each region's own list; the level need not be in the campaign's Levels.
    return FindFirst(Regions, [&](const RegionData& region) { return PlaceOf(level, region.Levels) > 0; });
}

DifficultyData GameData::GetDifficultyData(Difficulty::DifficultyLevel level) const {
    const auto found = std::ranges::find(Difficulty, level, &DifficultyData::Level);
    // The default row has 0 starting lives, which means unlimited, and its Level is Normal
    // whichever level was asked for.
    return found == Difficulty.end() ? DifficultyData() : *found;
}

}
