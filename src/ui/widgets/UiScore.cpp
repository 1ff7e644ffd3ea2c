/*
 * Keeps a label at the player's score, and at each Scored event flashes its color and punches its
 * size.
 */
#include "ui/widgets/UiScore.h"

#include "characters/players/Player.h"
#include "gameflow/gameplay/GameplayRound.h"
#include "gameflow/localization/Localizations.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTweens.h"
#include "ui/widgets/Punch.h"

namespace Corvantis::Ui {

void UiScore::Describe(TypeBuilder<UiScore>& type) {
    type.Field("ScoreText", &UiScore::ScoreText)
        .Field("ScoreFlashColor", &UiScore::ScoreFlashColor)
        .Field("ScoreFlashDuration", &UiScore::ScoreFlashDuration);
}

void UiScore::Awake() {
    // Read once, before any flash: during one, the label holds a color in between, and later
    // flashes would return to that.
    _defaultColor = ScoreText->Color;
}

void UiScore::OnEnable() {
    _player = Gameplay::GameplayRound::Player();
    if (_player) _player->Scored.Add(this, &UiScore::HandleScored);
    UpdateScore();
}

void UiScore::OnDisable() {
    if (_player) _player->Scored.Remove(this);
}

void UiScore::UpdateScore() {
    Localization::Localizations::FormatText(ScoreText, "PlayerScore", {_player ? _player->Score() : 0});
}

void UiScore::HandleScored() {
    UpdateScore();
    // Points may come faster than a flash lasts, so the old one is stopped before the color is
    // set.
    Tweens::Kill(ScoreText);
    ScoreText->Color = ScoreFlashColor;
    Tweens::Recolor(*ScoreText, _defaultColor, ScoreFlashDuration);
    Punch(ScoreText->Host(), ScoreFlashDuration);
}

}
