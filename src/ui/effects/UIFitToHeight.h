#pragma once

#include "platform/scene/Component.h"

namespace Corvantis {
class RectTransform;
}

namespace Corvantis::Ui {

/// Scales a panel up, never down, to fill the height of this object's rectangle, or its width if the panel is wide.
class UIFitToHeight : public Component {
public:
    Ref<RectTransform> Target;
    bool UpdateScaleOnAwake = false;
    float FitToWidthAspectRatioThreshold = 16.0f / 9;

    static void Describe(TypeBuilder<UIFitToHeight>& type);

    void UpdateTargetScale();

private:
    void Awake() override;
    void LateUpdate() override { UpdateTargetScale(); }
};

}
