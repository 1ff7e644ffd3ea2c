#pragma once

#include "platform/scene/Component.h"

namespace Corvantis {
class CanvasGroup;
}

namespace Corvantis::Ui {

/// What dialogs and speech bubbles have in common: a panel that pops up and shrinks away, in real time.
class Popup : public Component {
public:
    Ref<CanvasGroup> Root;
    float OpenTransitionDuration = 0.25f;
    float CloseTransitionDuration = 0.25f;
    bool TweenRootScale = true;
    bool TweenRootAlpha = true;

    static void Describe(TypeBuilder<Popup>& type);

protected:
    Popup() = default;
    void TweenRootIn();
    void TweenRootOut();
};

/// The end of an item that has closed: it is deactivated at once, and destroyed a little later.
void Dismiss(Ref<SceneObject> item);

}
