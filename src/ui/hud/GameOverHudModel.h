#pragma once

#include "gameflow/gameplay/GameplayRound.h"
#include "ui/dialogs/DialogCredits.h"

namespace Corvantis::Ui {

class UiRatingStars;

/// Shows how the round went, and leads on to the map. Winning the final level first raises the difficulty and rolls
/// the credits.
class GameOverHudModel : public Component {
public:
    Ref<Label> TitleText;
    Ref<Label> SubtitleText;
    Ref<UiRatingStars> Rating;
    bool AutoContinue = true;
    float AutoContinueDelay = 10;  ///< Real seconds, as is every delay here.
    Ref<Dialogs::DialogCredits> CreditsDialogPrefab;
    Ref<SceneObject> GameOverEffectPrefab;  ///< Spawned on the title.
    BindableEvent<> OnWon;                  ///< One of these two is raised when the view is shown.
    BindableEvent<> OnLost;

    static void Describe(TypeBuilder<GameOverHudModel>& type);

    static std::string_view GetTitleForGameResult(Gameplay::GameplayResult result);
    static Corvantis::Difficulty::DifficultyLevel Difficulty();

    /// To the map after a win; otherwise the level starts again.
    void Continue(float delay);
    /// To the map, whatever the result.
    void Leave(float delay);
    void Restart();

private:
    void OnEnable() override;
    void ShowRating(const Gameplay::GameplayRound& round);
    Routine ContinueRoutine(float delay);
    void FinishCampaign();

    bool _busy = false;
    bool _campaignFinished = false;
};

}
