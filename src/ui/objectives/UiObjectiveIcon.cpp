/*
 * Draws one objective as an icon whose fill and counter follow its progress, until a tick takes
 * the counter's place. Register sets the whole look from the objective's state at that moment and
 * subscribes to its events. OnProgress and OnComplete then change just what differs, and both call
 * Celebrate for an effect and a punch.
 */
#include "ui/objectives/UiObjectiveIcon.h"

#include "framework/pools/ObjectPool.h"
#include "platform/render/Texture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTweens.h"
#include "ui/widgets/Punch.h"

namespace Corvantis::Ui {

void UiObjectiveIcon::Describe(TypeBuilder<UiObjectiveIcon>& type) {
    type.Field("CanvasGroup", &UiObjectiveIcon::CanvasGroup)
        .Field("Icon", &UiObjectiveIcon::Icon)
        .Field("Progress", &UiObjectiveIcon::Progress)
        .Field("Tick", &UiObjectiveIcon::Tick)
        .Field("Counter", &UiObjectiveIcon::Counter)
        .Field("Visibility", &UiObjectiveIcon::Visibility)
        .Field("ScaleDuration", &UiObjectiveIcon::ScaleDuration)
        .Field("ProgressEffectPrefab", &UiObjectiveIcon::ProgressEffectPrefab)
        .Field("CompleteEffectPrefab", &UiObjectiveIcon::CompleteEffectPrefab)
        .Field("EffectRoot", &UiObjectiveIcon::EffectRoot);
}

void UiObjectiveIcon::OnEnable() {
    if (!CanvasGroup) CanvasGroup = GetComponent<Corvantis::CanvasGroup>();
    if (!EffectRoot) EffectRoot = Host();
    // Under WhenStarted the object switches itself off when it is enabled without a started
    // objective; OnProgress and OnComplete switch it on again.
    Host().SetActive(Visibility == ObjectiveVisibility::Always || (Objective() && Objective()->Started()));
}

void UiObjectiveIcon::Register(Missions::Objective& objective) {
    if (objective.Data.Icon) Icon->Sprite = objective.Data.Icon;
    Progress->FillAmount = objective.ProgressFraction();
    Counter->Host().SetActive(!objective.Complete());
    Counter->SetText(objective.CounterText());
    Tick->Host().SetActive(objective.Complete());
    objective.OnProgress.Add(this, &UiObjectiveIcon::OnProgress);
    objective.OnComplete.Add(this, &UiObjectiveIcon::OnComplete);
}

void UiObjectiveIcon::OnProgress(Missions::Objective& objective) {
    // The change that completes an objective is also reported as progress, afterwards.
    if (objective.Complete()) return;

    Host().SetActive(true);
    Counter->SetText(objective.CounterText());
    // A fill that still runs, or still waits out its delay, has to go first, or two tweens would
    // pull at the same image. Of two quick changes just the later one gets to fill.
    Tweens::Kill(Progress);
    Tweens::Fill(*Progress, objective.ProgressFraction(), 0.5f).SetDelay(0.5f);
    Celebrate(ProgressEffectPrefab);

    if (Visibility == ObjectiveVisibility::WhenStarted && CanvasGroup) {
        CanvasGroup->Alpha = 0;
        Tweens::Kill(CanvasGroup);
        Tweens::Fade(*CanvasGroup, 1, 0.25f);
    }
}

void UiObjectiveIcon::OnComplete() {
    Host().SetActive(true);
    Counter->Host().SetActive(false);
    Tick->Host().SetActive(true);
    // Without this, a fill left over from the last progress could start after its delay and undo
    // the 0 below.
    Tweens::Kill(Progress);
    Progress->FillAmount = 0;
    // Multiplying darkens the icon but keeps its tint, which assigning grey would lose.
    Icon->Color = Icon->Color * Color::Grey;
    Celebrate(CompleteEffectPrefab);
}

void UiObjectiveIcon::Celebrate(Ref<Pools::PooledEffect> effect) {
    Pools::ObjectPool::GetUiComponentAt(effect, EffectRoot);
    Punch(Icon->Host(), ScaleDuration);
}

Ref<ObjectiveWidget> UiObjectiveIcons::TemplateFor(const Missions::Objective& objective) const {
    return objective.Data.Display == Data::ObjectiveDisplay::None ? nullptr : objective.ObjectiveIconPrefab;
}

}
