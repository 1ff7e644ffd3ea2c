#pragma once

#include "platform/tween/Ease.h"
#include "ui/objectives/ObjectiveWidgets.h"

namespace Corvantis {
class Image;
class Label;
}

namespace Corvantis::Ui {

/// A line that names an objective, fades, and cleans itself up. Its times are seconds of game time.
class UiObjective : public ObjectiveWidget {
public:
    Ref<Label> Text;
    float FadeDuration = 0.5f;
    float FadeDelay = 0.5f;
    float FadeFrom = 1;
    float FadeTo = 0;
    Ease FadeEaseType = Ease::OutQuad;
    float ScaleDuration = 0.5f;
    float DisplayDuration = 3;

    static void Describe(TypeBuilder<UiObjective>& type);

private:
    void OnEnable() override;
    void OnDisable() override { SetObjective(nullptr); }
    void Register(Missions::Objective& objective) override;
    Routine CleanupRoutine();
};

/// A bar that follows the whole mission's progress.
class UiMissionProgress : public Component {
public:
    Ref<Image> Bar;

    static void Describe(TypeBuilder<UiMissionProgress>& type);

private:
    void Update() override;

    float _score = 0;
    float _scoreSmoothingVelocity = 0;
};

}
