/*
 * A shower finds its target by reference or by name, puts a copy of the prefab on it and fades
 * that in. Closing fades it out, and only then is the object dismissed.
 */
#include "ui/showers/UiHighlight.h"

#include "framework/pools/ObjectUtil.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "ui/dialogs/Popup.h"

namespace Corvantis::Ui {

void UiHighlight::Describe(TypeBuilder<UiHighlight>& type) {
    type.Field("ScaleFactor", &UiHighlight::ScaleFactor);
}

void UiHighlight::Attach(RectTransform& target) {
    Host().SetParent(target.Host(), /*keepWorldPose*/ false);
    // With a ScaleFactor of 1.5, a target of 200 by 80 gets a frame of 300 by 120.
    RectTransform::Of(Host()).SetSize(target.Size() * ScaleFactor);
    if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) {
        group->Alpha = 0;
        Tweens::Fade(*group, 1, 0.5f);
    }
}

void UiHighlight::Detach() {
    const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    if (!group) return Cleanup();
    // A fade-in still under way would pull the alpha against the fade-out.
    Tweens::Kill(group);
    Tweens::Fade(*group, 0, 0.25f).OnComplete(this, [this] { Cleanup(); });
}

void UiHighlight::Cleanup() {
    Dismiss(Host());
}

void UiHighlightShower::Describe(TypeBuilder<UiHighlightShower>& type) {
    type.Base<ShowerBase>()
        .Field("Prefab", &UiHighlightShower::Prefab)
        .Field("Target", &UiHighlightShower::Target)
        .Field("TargetName", &UiHighlightShower::TargetName);
}

Ref<RectTransform> UiHighlightShower::FindTarget() const {
    if (Target || TargetName.empty()) return Target;
    for (const Ref<RectTransform> rect : FindComponents<RectTransform>()) {
        if (rect->Host().Name() == TargetName) return rect;
    }
    return nullptr;
}

// Without a target nothing is created, and the null result leaves a ShowOnce shower free to try
// again.
Ref<UiHighlight> UiHighlightShower::ShowImpl() {
    const Ref<RectTransform> target = FindTarget();
    const Ref<UiHighlight> highlight = target ? Objects::ObjectUtil::Instantiate(Prefab, target->Host()) : nullptr;
    if (highlight) highlight->Attach(*target);
    return highlight;
}

bool UiHighlightShower::CloseImpl(UiHighlight& item) {
    item.Detach();
    // The shower counts as closed at once, while the frame still fades for a quarter of a second.
    return true;
}

}
