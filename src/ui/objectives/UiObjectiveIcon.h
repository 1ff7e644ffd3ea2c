#pragma once

#include "ui/objectives/ObjectiveWidgets.h"

namespace Corvantis {
class CanvasGroup;
class Image;
class Label;
}

namespace Corvantis::Pools {
class PooledEffect;
}

namespace Corvantis::Ui {

/// An objective's icon with its progress and counter, and a tick once it is complete.
class UiObjectiveIcon : public ObjectiveWidget {
public:
    enum class ObjectiveVisibility { Always, WhenStarted };

    Ref<Corvantis::CanvasGroup> CanvasGroup;  ///< Unset: the one on this object.
    Ref<Image> Icon;
    Ref<Image> Progress;
    Ref<Image> Tick;
    Ref<Label> Counter;
    ObjectiveVisibility Visibility = ObjectiveVisibility::Always;
    float ScaleDuration = 2;  ///< Seconds that the punch lasts.
    Ref<Pools::PooledEffect> ProgressEffectPrefab;
    Ref<Pools::PooledEffect> CompleteEffectPrefab;
    Ref<SceneObject> EffectRoot;  ///< Unset: this object.

    static void Describe(TypeBuilder<UiObjectiveIcon>& type);

private:
    void OnEnable() override;
    void Register(Missions::Objective& objective) override;
    void OnProgress(Missions::Objective& objective);
    void OnComplete();
    void Celebrate(Ref<Pools::PooledEffect> effect);
};

/// The row of icons. An objective whose display is None has none.
class UiObjectiveIcons : public ObjectiveList {
    Ref<ObjectiveWidget> TemplateFor(const Missions::Objective& objective) const override;
};

}
