#pragma once

#include "ui/showers/UiShower.h"

namespace Corvantis {
class RectTransform;
}

namespace Corvantis::Ui {

/// A frame that draws the eye to an element of the interface.
class UiHighlight : public Component {
public:
    float ScaleFactor = 1.5f;  ///< Its size, in sizes of the target.

    static void Describe(TypeBuilder<UiHighlight>& type);

    void Attach(RectTransform& target);
    void Detach();
    void Cleanup();
};

class UiHighlightShower : public UiShower<UiHighlight> {
public:
    Ref<UiHighlight> Prefab;
    Ref<RectTransform> Target;
    std::string TargetName;  ///< Of an active object, for when `Target` is unset.

    static void Describe(TypeBuilder<UiHighlightShower>& type);

private:
    Ref<UiHighlight> ShowImpl() override;
    bool CloseImpl(UiHighlight& item) override;
    Ref<RectTransform> FindTarget() const;
};

}
