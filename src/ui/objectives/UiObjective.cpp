/*
 * Shows an objective's name for a short while, and fills a bar with the round's rating. A line
 * takes its text when its objective is set, but its animation and lifetime start when it is
 * enabled.
 */
#include "ui/objectives/UiObjective.h"

#include "framework/pools/ObjectPool.h"
#include "gameflow/gameplay/GameplayManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTweens.h"
#include "ui/widgets/Punch.h"

namespace Corvantis::Ui {

void UiObjective::Describe(TypeBuilder<UiObjective>& type) {
    type.Field("Text", &UiObjective::Text)
        .Field("FadeDuration", &UiObjective::FadeDuration)
        .Field("FadeDelay", &UiObjective::FadeDelay)
        .Field("FadeFrom", &UiObjective::FadeFrom)
        .Field("FadeTo", &UiObjective::FadeTo)
        .Field("FadeEaseType", &UiObjective::FadeEaseType)
        .Field("ScaleDuration", &UiObjective::ScaleDuration)
        .Field("DisplayDuration", &UiObjective::DisplayDuration)
        .Operation("SetObjective", &UiObjective::SetObjective);
}

void UiObjective::OnEnable() {
    // The last fade must stop before the alpha is reset, or it would go on changing it.
    Tweens::Kill(Text);
    Text->SetAlpha(FadeFrom);
    // With the defaults the text is gone after 1 second, and the object is cleaned up after 3.
    Tweens::Fade(*Text, FadeTo, FadeDuration).SetDelay(FadeDelay).SetEase(FadeEaseType);
    Punch(Text->Host(), ScaleDuration);
    StartRoutine(CleanupRoutine());
}

void UiObjective::Register(Missions::Objective& objective) {
    Text->SetText(ToUpper(objective.Name()));
}

Routine UiObjective::CleanupRoutine() {
    co_await Seconds(DisplayDuration);
    Pools::ObjectPool::Cleanup(Host());
}

void UiMissionProgress::Describe(TypeBuilder<UiMissionProgress>& type) {
    type.Field("Bar", &UiMissionProgress::Bar);
}

void UiMissionProgress::Update() {
    const float progress = Gameplay::GameplayManager::CurrentRound()->ComputeRating();
    // The bar eases towards the rating instead of jumping, and the velocity has to be kept between
    // frames for that.
    _score = SmoothDamp(_score, progress, _scoreSmoothingVelocity, 0.5f, Infinity, Time::Delta());
    Bar->FillAmount = _score;
}

}
