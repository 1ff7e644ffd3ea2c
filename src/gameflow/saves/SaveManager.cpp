/*
 * Stores the campaign's progress as one record per id, through PrefsManager. Both calls finish
 * their work before they return, and their promises are already resolved.
 */
#include "gameflow/saves/SaveManager.h"

#include "gameflow/prefs/PrefsManager.h"

namespace Corvantis::Saves {

void SavedLevelState::Describe(TypeBuilder<SavedLevelState>& type) {
    type.Field("Id", &SavedLevelState::Id)
        .Field("Plays", &SavedLevelState::Plays)
        .Field("Completions", &SavedLevelState::Completions)
        .Field("Completed", &SavedLevelState::Completed)
        .Field("BestDifficulty", &SavedLevelState::BestDifficulty)
        .Field("BestScoreLow", &SavedLevelState::BestScoreLow)
        .Field("BestDurationLow", &SavedLevelState::BestDurationLow)
        .Field("BestRatingLow", &SavedLevelState::BestRatingLow)
        .Field("BestScore", &SavedLevelState::BestScore)
        .Field("BestDuration", &SavedLevelState::BestDuration)
        .Field("BestRating", &SavedLevelState::BestRating)
        .Field("BestScoreHigh", &SavedLevelState::BestScoreHigh)
        .Field("BestDurationHigh", &SavedLevelState::BestDurationHigh)
        .Field("BestRatingHigh", &SavedLevelState::BestRatingHigh)
        .Field("BestScoreExtreme", &SavedLevelState::BestScoreExtreme)
        .Field("BestDurationExtreme", &SavedLevelState::BestDurationExtreme)
        .Field("BestRatingExtreme", &SavedLevelState::BestRatingExtreme);
}

void SavedState::Describe(TypeBuilder<SavedState>& type) {
    type.Field("Levels", &SavedState::Levels)
        .Field("LastLevelId", &SavedState::LastLevelId)
        .Field("LastRegionId", &SavedState::LastRegionId);
}

// A linear search in which the first of several equal ids wins. The pointer leads into this
// state's own list, so changes made through it do not reach copies of the state.
SavedLevelState* SavedState::TryGetLevel(std::string_view id) {
    const auto found = std::ranges::find(Levels, id, &SavedLevelState::Id);
    return found == Levels.end() ? nullptr : &*found;
}

Promise<SavedState> SaveManager::Load(const std::string& id) {
    SavedState state;
    // The result is dropped on purpose of the defaults: with nothing stored the state stays fresh,
    // and with text that is only partly readable it holds what could be read.
    Prefs::PrefsManager::Instance()->Load(id, state);
    return Promise<SavedState>::Resolved(std::move(state));
}

// A failure arrives as a resolved false, not as a rejected promise. True means that the store took
// the record; flushing it is left to PrefsManager::Commit.
Promise<bool> SaveManager::Save(const std::string& id, const SavedState& state) {
    return Promise<bool>::Resolved(Prefs::PrefsManager::Instance()->Save(id, state));
}

}
