/*
 * Shows how the round ended, then loads the map or the level again. OnEnable fills in the texts
 * and the rating, raises the event for the result and may start a timed ContinueRoutine. Leave and
 * Restart stop that timer, and a shared busy flag lets only the first of their calls through.
 * After a win on the final level, the routine runs FinishCampaign and waits for dialogs to close
 * before it goes on to the map.
 */
#include "ui/hud/GameOverHudModel.h"

#include "framework/pools/ObjectPool.h"
#include "gameflow/gameplay/GameplayManager.h"
#include "gameflow/localization/Localizations.h"
#include "gameflow/scenes/SceneManager.h"
#include "gameflow/settings/SettingsManager.h"
#include "platform/ui/Label.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/menus/LoadingModel.h"
#include "ui/widgets/UiRatingStars.h"

namespace Corvantis::Ui {

namespace Localizations = Localization::Localizations;
using Dialogs::DialogManager;
using Gameplay::GameplayResult;
using Gameplay::GameplayRound;

namespace {

bool IsWon() {
    return Gameplay::GameplayManager::CurrentRound()->Result() == GameplayResult::Complete;
}

}

void GameOverHudModel::Describe(TypeBuilder<GameOverHudModel>& type) {
    type.Field("TitleText", &GameOverHudModel::TitleText)
        .Field("SubtitleText", &GameOverHudModel::SubtitleText)
        .Field("Rating", &GameOverHudModel::Rating)
        .Field("AutoContinue", &GameOverHudModel::AutoContinue)
        .Field("AutoContinueDelay", &GameOverHudModel::AutoContinueDelay)
        .Field("CreditsDialogPrefab", &GameOverHudModel::CreditsDialogPrefab)
        .Field("GameOverEffectPrefab", &GameOverHudModel::GameOverEffectPrefab)
        .Field("OnWon", &GameOverHudModel::OnWon)
        .Field("OnLost", &GameOverHudModel::OnLost)
        .Property("Difficulty", &GameOverHudModel::Difficulty)
        .Operation("Continue", &GameOverHudModel::Continue)
        .Operation("Leave", &GameOverHudModel::Leave)
        .Operation("Restart", &GameOverHudModel::Restart);
}

std::string_view GameOverHudModel::GetTitleForGameResult(GameplayResult result) {
    return result == GameplayResult::Complete ? "GameOverMissionComplete" : "GameOver";
}

Difficulty::DifficultyLevel GameOverHudModel::Difficulty() {
    return Settings::SettingsManager::Instance()->Data().Difficulty();
}

void GameOverHudModel::OnEnable() {
    const GameplayRound& round = *Gameplay::GameplayManager::CurrentRound();
    if (TitleText) {
        Localizations::SetTextUpper(TitleText, GetTitleForGameResult(round.Result()));
        Pools::ObjectPool::GetUiAt(GameOverEffectPrefab, TitleText->Host());
    }
    if (SubtitleText) SubtitleText->SetText("");
    Rating->Host().SetActive(round.HasRating());
    // Comes after the general title and the blank subtitle are set, because a named rating
    // replaces both.
    if (round.HasRating()) ShowRating(round);
    (IsWon() ? OnWon : OnLost).Raise();
    // Goes to the map even after a loss, unlike Continue. It leaves _busy alone, so the player can
    // still choose another way out during the delay.
    if (AutoContinue) StartRoutine(ContinueRoutine(AutoContinueDelay));
}

void GameOverHudModel::ShowRating(const GameplayRound& round) {
    Rating->SetDifficulty(round.Difficulty());
    Rating->AnimateToRating(round.Rating(), 1);
    // A rating without a name leaves the general title and the empty subtitle standing.
    if (!Rating->Name()) return;
    Localizations::SetMaoriTextUpper(TitleText, Rating->Name()->Key);
    Localizations::SetQuotedTextUpper(SubtitleText, Rating->Name()->Key);
}

// Leaves _busy to the two methods it calls; setting it here would make both of them return at
// once.
void GameOverHudModel::Continue(float delay) {
    IsWon() ? Leave(delay) : Restart();
}

void GameOverHudModel::Leave(float delay) {
    // The exchange gives back the old value: the first call sees false and goes on, and later ones
    // see true and return.
    if (std::exchange(_busy, true)) return;
    // Cancels the automatic continue, which would otherwise go on to load the map as well.
    StopAllRoutines();
    StartRoutine(ContinueRoutine(delay));
}

void GameOverHudModel::Restart() {
    if (std::exchange(_busy, true)) return;
    StopAllRoutines();
    Scenes::SceneManager::Instance()->Reload();
}

Routine GameOverHudModel::ContinueRoutine(float delay) {
    co_await RealSeconds(delay);
    if (IsWon() && GameplayRound::Level() && GameplayRound::Level()->IsFinal()) {
        // The flag outlives a cancelled routine. If the timer has already brought up the credits
        // and Leave then starts a new routine, the difficulty is not raised a second time, but the
        // wait for the dialog still applies.
        if (!std::exchange(_campaignFinished, true)) FinishCampaign();
        while (DialogManager::Instance()->Showing()) co_await NextFrame();
    }
    LoadingModel::Instance()->Show();
    co_await RealSeconds(0.5f);
    Scenes::SceneManager::Instance()->Load("RegionMapIslands");
}

void GameOverHudModel::FinishCampaign() {
    const auto harder = Corvantis::Difficulty::DifficultyUtil::Increase(Difficulty());
    // When Increase gives back the same level there is nothing harder to move to, so the settings
    // and the last played level are left alone and only the credits follow.
    if (harder != Difficulty()) {
        Settings::SettingsManager::Instance()->Data().SetDifficulty(harder);
        GameplayRound::Game().ResetLastPlayed();
    }
    DialogManager::Instance()->Show(CreditsDialogPrefab, "", "");
}

}
