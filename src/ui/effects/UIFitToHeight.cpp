/*
 * Enlarges a target panel, anew in each LateUpdate(), until it fills this object's rectangle in
 * one direction.
 */
#include "ui/effects/UIFitToHeight.h"

#include "platform/ui/RectTransform.h"

namespace Corvantis::Ui {

void UIFitToHeight::Describe(TypeBuilder<UIFitToHeight>& type) {
    type.Field("Target", &UIFitToHeight::Target)
        .Field("UpdateScaleOnAwake", &UIFitToHeight::UpdateScaleOnAwake)
        .Field("FitToWidthAspectRatioThreshold", &UIFitToHeight::FitToWidthAspectRatioThreshold);
}

void UIFitToHeight::Awake() {
    if (UpdateScaleOnAwake) UpdateTargetScale();
}

void UIFitToHeight::UpdateTargetScale() {
    // A height of zero would make the divisions below meaningless.
    if (!Target || Target->Size().y <= 0) return;
    const Vector2 size = Target->Size(), room = RectTransform::Of(Host()).Size();
    // In a room of 1920 by 1080, a panel of 1000 by 1000 is scaled by 1.08. One of 2000 by 1000
    // goes by its width, gets 0.96 and stays at 1.
    const float factor = size.x / size.y < FitToWidthAspectRatioThreshold ? room.y / size.y : room.x / size.x;
    Target->Host().SetLocalScale(Vector3(std::max(factor, 1.0f)));
}

}
