/*
 * Builds tweens that take a single field of a canvas group, graphic or image to a target value
 * over a duration. Each function picks the field, and OfField wraps it in a getter and a setter.
 */
#include "platform/ui/UiTweens.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace Corvantis::Tweens {
namespace {

// The lambdas hold a reference to the field, so it must still exist whenever they run.
template <class T>
Tween OfField(Component& owner, T& field, T to, float duration) {
    return To(
        owner, [&field] { return field; }, [&field](T value) { field = value; }, to, duration);
}

}

Tween Fade(CanvasGroup& target, float alpha, float duration) {
    return OfField(target, target.Alpha, alpha, duration);
}

Tween Fade(Graphic& target, float alpha, float duration) {
    return OfField(target, target.Color.a, alpha, duration);
}

Tween Recolor(Graphic& target, Color color, float duration) {
    return OfField(target, target.Color, color, duration);
}

Tween Fill(Image& target, float amount, float duration) {
    return OfField(target, target.FillAmount, amount, duration);
}

}
