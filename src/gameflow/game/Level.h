#pragma once

#include "gameflow/data/GameData.h"
#include "gameflow/saves/SaveManager.h"

namespace Corvantis::Game {

class Game;
class Region;

/// A level of the campaign: its authored data together with the player's record of it.
class Level : public Object {
public:
    Corvantis::Game::Game& Game;
    const Ref<Corvantis::Data::LevelData> Data;
    Ref<Level> Previous;  ///< The numbered level before it in its region, which unlocks it.
    Ref<Level> Next;      ///< The numbered level after a numbered one.

    Level(Corvantis::Game::Game& game, Ref<Corvantis::Data::LevelData> data) : Game(game), Data(data) {}

    const std::string& Id() const { return Data->Id; }
    Ref<Corvantis::Game::Region> Region() const;
    bool Numbered() const { return Data->Numbered(); }
    bool Optional() const { return Data->Optional; }
    bool IsFinal() const { return Numbered() && !Next; }
    float TargetScore() const { return Data->TargetScore; }
    /// The level's, its region's and the campaign's together.
    float TargetScoreMultiplier() const;

    /// Null until the level has been started. Do not keep it.
    Saves::SavedLevelState* Saved() const;
    bool Completed() const { return Saved() && Saved()->Completed; }
    int32_t Plays() const { return Saved() ? Saved()->Plays : 0; }
    int32_t Completions() const { return Saved() ? Saved()->Completions : 0; }
    /// The highest that it has been completed at.
    Difficulty::DifficultyLevel Difficulty() const;
    /// The best at that difficulty, 0..1.
    float Rating() const;

    bool CanUnlock() const { return Data->CanUnlock; }
    bool Unlocked() const { return CanUnlock() && (Completed() || !Previous || Previous->Completed()); }
    bool Locked() const { return !Unlocked(); }
    bool WasLastPlayed() const;
    bool WasJustUnlocked() const;
    bool WasJustCompleted() const { return Completed() && Completions() == 1 && WasLastPlayed(); }

    /// These two record and save. They resolve with whether the store took it.
    Promise<bool> Start();
    Promise<bool> Complete(int32_t score, float rating, float duration, Difficulty::DifficultyLevel difficulty);

private:
    static Promise<bool> Failed(const std::string& message);
};

}
