#pragma once

#include "framework/singleton/Singleton.h"
#include "gameflow/difficulty/DifficultyLevel.h"
#include "platform/core/Promise.h"

namespace Corvantis::Saves {

// The names and the order of the fields of these two records are the format of a saved game.

struct SavedLevelState {
    std::string Id;
    int32_t Plays = 0;
    int32_t Completions = 0;
    bool Completed = false;
    Difficulty::DifficultyLevel BestDifficulty = Difficulty::DifficultyLevel::Normal;

    // Durations are seconds of game time, 0 or less while there is none. Ratings are 0..1. No suffix means Normal.
    int32_t BestScoreLow = 0;
    float BestDurationLow = 0;
    float BestRatingLow = 0;
    int32_t BestScore = 0;
    float BestDuration = 0;
    float BestRating = 0;
    int32_t BestScoreHigh = 0;
    float BestDurationHigh = 0;
    float BestRatingHigh = 0;
    int32_t BestScoreExtreme = 0;
    float BestDurationExtreme = 0;
    float BestRatingExtreme = 0;

    static void Describe(TypeBuilder<SavedLevelState>& type);
};

struct SavedState {
    std::vector<SavedLevelState> Levels;  ///< Those that have been started.
    std::string LastLevelId;
    std::string LastRegionId;

    static void Describe(TypeBuilder<SavedState>& type);

    /// Null when there is no record. Adding one moves the others.
    SavedLevelState* TryGetLevel(std::string_view id);
};

/// The seam between the campaign and wherever it is stored.
class SaveManager : public Singleton::PersistentSingleton<SaveManager> {
public:
    /// A fresh state when nothing is stored.
    Promise<SavedState> Load(const std::string& id);
    Promise<bool> Save(const std::string& id, const SavedState& state);
};

}
