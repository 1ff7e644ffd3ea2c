/*
 * Pops a panel in from nothing and shrinks it away again by tweening its scale and opacity, in
 * real time so that this also plays while game time stands still.
 */
#include "ui/dialogs/Popup.h"

#include "framework/extensions/ObjectExtensions.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace Corvantis::Ui {

void Popup::Describe(TypeBuilder<Popup>& type) {
    type.Field("Root", &Popup::Root)
        .Field("OpenTransitionDuration", &Popup::OpenTransitionDuration)
        .Field("CloseTransitionDuration", &Popup::CloseTransitionDuration)
        .Field("TweenRootScale", &Popup::TweenRootScale)
        .Field("TweenRootAlpha", &Popup::TweenRootAlpha);
}

void Popup::TweenRootIn() {
    if (!Root) return;
    // From() makes zero the start and the panel's present scale the end, so it arrives at its
    // authored size.
    if (TweenRootScale) Tweens::Scale(Root->Host(), Vector3(0), OpenTransitionDuration).From().SetRealtime();
    if (TweenRootAlpha) Tweens::Fade(*Root, 0, OpenTransitionDuration).From().SetRealtime();
}

void Popup::TweenRootOut() {
    if (!Root) return;
    // The fade runs on the canvas group and the scaling on its object, so both are cleared. An
    // opening still under way would otherwise pull against the closing.
    Tweens::Kill(Root);
    Tweens::Kill(Root->Host());
    if (TweenRootScale) Tweens::Scale(Root->Host(), Vector3(0), CloseTransitionDuration).SetRealtime();
    if (TweenRootAlpha) Tweens::Fade(*Root, 0, CloseTransitionDuration).SetRealtime();
}

void Dismiss(Ref<SceneObject> item) {
    GameObjectExtensions::Cleanup(item, 0.5f);
}

}
