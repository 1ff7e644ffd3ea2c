#pragma once

#include "gameflow/game/Level.h"

namespace Corvantis::Game {

/// An island and its levels. No region is locked behind another.
class Region : public Object {
public:
    Corvantis::Game::Game& Game;
    const Ref<Corvantis::Data::RegionData> Data;

    /// Chains the levels that the game knows.
    Region(Corvantis::Game::Game& game, Ref<Corvantis::Data::RegionData> data);

    const std::string& Id() const { return Data->Id; }
    const std::vector<Ref<Level>>& Levels() const { return _levels; }
    const std::vector<Ref<Level>>& NumberedLevels() const { return _numberedLevels; }
    /// Its optional levels included.
    bool Completed() const;

private:
    std::vector<Ref<Level>> _levels;
    std::vector<Ref<Level>> _numberedLevels;
};

/// The campaign: the authored data together with the progress in one save slot.
class Game : public Object {
public:
    const std::string Id;  ///< The preference key.
    const Ref<Corvantis::Data::GameData> Data = Corvantis::Data::GameData::Instance();
    Saves::SavedState Saved;

    Game(std::string id, bool load);

    bool Loaded() const { return _loaded; }
    std::span<const std::unique_ptr<Level>> Levels() const { return _levels; }
    std::span<const std::unique_ptr<Region>> Regions() const { return _regions; }

    /// None for an id that is not in the campaign.
    Ref<Level> TryGetLevel(std::string_view id) const;
    Ref<Region> TryGetRegion(std::string_view id) const;
    Ref<Level> LastPlayedLevel() const { return TryGetLevel(Saved.LastLevelId); }
    Ref<Region> LastPlayedRegion() const { return TryGetRegion(Saved.LastRegionId); }
    /// The one last played, or else the first.
    Ref<Region> CurrentRegion() const;

    /// Makes the levels and regions anew.
    Promise<bool> Load();
    /// Resolves with whether the store took it.
    Promise<bool> Save();
    void Delete();
    void ResetLastPlayed();

private:
    void PopulateLevels();
    void PopulateRegions();

    bool _loaded = false;
    std::vector<std::unique_ptr<Level>> _levels;
    std::vector<std::unique_ptr<Region>> _regions;
};

class GameManager : public Singleton::PersistentSingleton<GameManager> {
public:
    static constexpr const char* DefaultSaveKey = "SaveGame";

    static void Describe(TypeBuilder<GameManager>& type);

    /// Loaded on first use.
    Corvantis::Game::Game& Game();

private:
    std::optional<Corvantis::Game::Game> _game;
};

}
