#pragma once

#include "ui/menus/MenuViewGroup.h"

namespace Corvantis::Missions {
class Mission;
}

namespace Corvantis::Ui {

class QuorvelHudModel;
class UiLives;
class UiObjectiveIcons;
class UiObjectiveLocators;
class UiPlayerToasts;
class UiRatingStars;
class UiScore;

/// Wires the widgets of the "Playing" view to the round. Only the rating is required.
class PlayingHudModel : public MenuModel {
public:
    Ref<CanvasGroup> Controls;  ///< The touch controls, which a dialog hides.
    // A voice line hides these five.
    Ref<UiLives> Lives;
    Ref<UiScore> Score;
    Ref<UiRatingStars> Rating;
    Ref<UiPlayerToasts> Toasts;
    Ref<UiObjectiveIcons> ObjectiveIcons;
    Ref<UiObjectiveLocators> ObjectiveLocators;
    Ref<SceneObject> GameOverEffectPrefab;
    bool ShowQuorvelHuds = true;
    Ref<QuorvelHudModel> QuorvelHudPrefab;
    Ref<CanvasGroup> QuorvelHudGroup;  ///< The creatures' panels go below it.
    int QuorvelHudCountMin = 0;
    int QuorvelHudCountMax = 4;
    float RatingUpdateInterval = 0.5f;  ///< Seconds of game time.

    static void Describe(TypeBuilder<PlayingHudModel>& type);

    void Pause();
    void UpdateMissionUi(Ref<Missions::Mission> mission);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void UpdateQuorvelHuds();
    void OnDialogChanged();
    void OnVoiceLineChanged();
    void OnGameOver();

    std::vector<Ref<QuorvelHudModel>> _quorvelHuds;
    float _nextRatingUpdateTime = 0;
};

}
