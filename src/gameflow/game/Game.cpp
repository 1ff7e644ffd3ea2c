/*
 * Joins the authored campaign to the saved progress. GameManager creates its Game on first use,
 * which starts a load; when the state arrives, the game stores it and builds its levels, then its
 * regions. Until then both lists are empty and look-ups find nothing.
 */
#include "gameflow/game/Game.h"

namespace Corvantis::Game {

using Saves::SaveManager;

namespace {

/// Of several with one id the last counts.
template <class T>
Ref<T> FindById(const std::vector<std::unique_ptr<T>>& list, std::string_view id) {
    // Searches from the back, so a later duplicate wins. An empty id, as after ResetLastPlayed,
    // gives none.
    const auto found = std::find_if(list.rbegin(), list.rend(), [&](const auto& each) { return each->Id() == id; });
    return id.empty() || found == list.rend() ? nullptr : found->get();
}

}

Region::Region(Corvantis::Game::Game& game, Ref<Corvantis::Data::RegionData> data) : Game(game), Data(data) {
    for (const Ref<Corvantis::Data::LevelData> levelData : Data->Levels) {
        const Ref<Level> level = Game.TryGetLevel(levelData->Id);
        if (!level) continue;
        _levels.push_back(level);
        // With levels A, B and C, of which B is optional, B and C both get A as Previous, while
        // A's Next is C. An optional level can thus look back but is never led to.
        level->Previous = _numberedLevels.empty() ? nullptr : _numberedLevels.back();
        if (!level->Numbered()) continue;
        if (level->Previous) level->Previous->Next = level;
        _numberedLevels.push_back(level);
    }
}

bool Region::Completed() const {
    // A region without levels counts as completed.
    return std::ranges::all_of(_levels, [](Ref<Level> level) { return level->Completed(); });
}

Game::Game(std::string id, bool load) : Id(std::move(id)) {
    if (load) Load();
}

Ref<Level> Game::TryGetLevel(std::string_view id) const {
    return FindById(_levels, id);
}

Ref<Region> Game::TryGetRegion(std::string_view id) const {
    return FindById(_regions, id);
}

Ref<Region> Game::CurrentRegion() const {
    // Null only when there are no regions at all.
    return LastPlayedRegion() || _regions.empty() ? LastPlayedRegion() : _regions.front().get();
}

Promise<bool> Game::Load() {
    const Promise<bool> loaded;
    SaveManager::Instance()->Load(Id).Then([self = Ref(this), loaded](const Saves::SavedState& state) {
        self->Saved = state;
        // Levels come before regions, because the Region constructor looks them up in the game and
        // links them.
        self->PopulateLevels();
        self->PopulateRegions();
        self->_loaded = true;
        loaded.Resolve(true);
    });
    return loaded;
}

void Game::PopulateLevels() {
    _levels.clear();
    for (const auto level : Data->Levels) _levels.push_back(std::make_unique<Level>(*this, level));
}

void Game::PopulateRegions() {
    _regions.clear();
    for (const auto region : Data->Regions) _regions.push_back(std::make_unique<Region>(*this, region));
}

Promise<bool> Game::Save() {
    return SaveManager::Instance()->Save(Id, Saved);
}

void Game::Delete() {
    // Deleting stores an empty state under the same id; the level and region objects stay.
    Saved = {};
    Save();
}

void Game::ResetLastPlayed() {
    Saved.LastLevelId.clear();
    Saved.LastRegionId.clear();
    Save();
}

void GameManager::Describe(TypeBuilder<GameManager>& type) {
    type.Property("LastLevelId", [](GameManager& self) { return self.Game().Saved.LastLevelId; })
        .Property("CompletedLevels",
                  [](GameManager& self) { return std::ranges::count_if(self.Game().Levels(), &Level::Completed); });
}

Game& GameManager::Game() {
    if (!_game) _game.emplace(DefaultSaveKey, /*load*/ true);
    return *_game;
}

}
