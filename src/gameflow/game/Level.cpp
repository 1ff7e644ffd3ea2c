/*
 * Ties a level's authored data to its entry in the save, which is looked up by id at each call
 * instead of being held. Start makes the entry if there is none and counts a play, while Complete
 * refuses without one, so Start has to come first. Both change the entry in memory and then return
 * the promise of Game.Save().
 */
#include "gameflow/game/Level.h"

#include "gameflow/game/Game.h"

namespace Corvantis::Game {

using Difficulty::DifficultyLevel;
using Saves::SavedLevelState;

namespace {

constexpr const char* NotLoaded = "Save game has not been loaded.";

// References into one record, so assigning to a member changes the save itself. It must not
// outlive that record.
struct Bests {
    int32_t& Score;
    float& Duration;
    float& Rating;
};

// Normal has the fields without a suffix, and so does any value without a case here, such as
// Unknown.
Bests BestsAt(DifficultyLevel difficulty, SavedLevelState& record) {
    switch (difficulty) {
        case DifficultyLevel::Low: return {record.BestScoreLow, record.BestDurationLow, record.BestRatingLow};
        case DifficultyLevel::High: return {record.BestScoreHigh, record.BestDurationHigh, record.BestRatingHigh};
        case DifficultyLevel::Extreme:
            return {record.BestScoreExtreme, record.BestDurationExtreme, record.BestRatingExtreme};
        default: return {record.BestScore, record.BestDuration, record.BestRating};
    }
}

/// A stored count can be anything.
void CountOneMore(int32_t& count) {
    // Stays at INT32_MAX, because overflowing a signed integer is undefined.
    if (count < INT32_MAX) ++count;
}

}

Ref<Region> Level::Region() const {
    return Data->Region() ? Game.TryGetRegion(Data->Region()->Id) : nullptr;
}

float Level::TargetScoreMultiplier() const {
    // A locked target leaves out the region's and the campaign's multipliers too, not just its
    // own.
    if (Data->TargetScoreLocked) return 1;
    const float ofRegion = Data->Region() ? Data->Region()->TargetScoreMultiplier : 1;
    return Data->TargetScoreMultiplier * ofRegion * Game.Data->TargetScoreMultiplier;
}

SavedLevelState* Level::Saved() const {
    return Game.Saved.TryGetLevel(Id());
}

DifficultyLevel Level::Difficulty() const {
    return Saved() ? Saved()->BestDifficulty : DifficultyLevel::Normal;
}

float Level::Rating() const {
    return Saved() ? BestsAt(Difficulty(), *Saved()).Rating : 0;
}

bool Level::WasLastPlayed() const {
    return Game.LastPlayedLevel().Get() == this;
}

bool Level::WasJustUnlocked() const {
    // True from the first completion of the level before it until this one or another is started,
    // or that one is completed again.
    return Unlocked() && Plays() <= 0 && Previous && Previous->WasLastPlayed() && Previous->Completions() == 1;
}

Promise<bool> Level::Start() {
    if (!Game.Loaded()) return Failed(NotLoaded);
    if (!Data->Region()) return Failed(Format("Level.Start(): Level '{0}' is in no region.", Id()));

    // The -1 stands for no time yet, as Complete takes a best duration of 0 or less for none.
    if (!Saved()) Game.Saved.Levels.push_back({.Id = Id(), .BestDuration = -1});
    CountOneMore(Saved()->Plays);
    Game.Saved.LastLevelId = Id();
    Game.Saved.LastRegionId = Data->Region()->Id;
    return Game.Save();
}

Promise<bool> Level::Complete(int32_t score, float rating, float duration, DifficultyLevel difficulty) {
    if (!Game.Loaded()) return Failed(NotLoaded);
    if (!Saved()) {
        return Failed(Format("Level.Complete(): Tried to complete level '{0}' without first starting it.", Id()));
    }

    SavedLevelState& record = *Saved();
    // This must come before the count goes up: at 0 completions the difficulty is taken as it is,
    // and later ones can only raise it.
    record.BestDifficulty = record.Completions > 0 ? std::max(difficulty, record.BestDifficulty) : difficulty;
    CountOneMore(record.Completions);
    record.Completed = true;
    // An unknown difficulty still counts as a completion, but BestsAt would file its results under
    // Normal.
    if (difficulty != DifficultyLevel::Unknown) {
        const Bests best = BestsAt(difficulty, record);
        best.Score = std::max(best.Score, score);
        best.Rating = std::max(best.Rating, rating);
        // The shorter time wins once there is one: -1 and then 42 gives 42, and a later 50 leaves
        // it at 42.
        best.Duration = best.Duration > 0 ? std::min(best.Duration, duration) : duration;
    }
    return Game.Save();
}

// Callers get a refusal the same way as a failed save, through a rejected promise.
Promise<bool> Level::Failed(const std::string& message) {
    Log::Warning(message);
    Promise<bool> promise;
    promise.Reject(message);
    return promise;
}

}
