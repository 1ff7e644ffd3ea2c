/*
 * Each frame, looks up one finger among the current touches and moves, labels and colours a marker
 * to match, or hides the marker when that finger is absent. Start must run before Update, as it
 * finds the image and label and takes the moving colour from the image before Update begins to
 * overwrite it.
 */
#include "framework/debugging/TouchVisualization.h"

#include "platform/ui/RectTransform.h"

namespace Corvantis::Touches {
namespace {

// Returns a copy, so the result does not depend on the span of touches staying valid.
std::optional<FingerTouch> FindTouch(int32_t fingerId) {
    const std::span<const FingerTouch> touches = Service<InputDevices>().Touches();
    const auto found = std::ranges::find(touches, fingerId, &FingerTouch::FingerId);
    return found == touches.end() ? std::nullopt : std::optional(*found);
}

}

void TouchVisualization::Describe(TypeBuilder<TouchVisualization>& type) {
    type.Field("FingerId", &TouchVisualization::FingerId)
        .Field("Image", &TouchVisualization::Image)
        .Field("Label", &TouchVisualization::Label)
        .Field("OnlyOnBegan", &TouchVisualization::OnlyOnBegan)
        .Field("BeganColor", &TouchVisualization::BeganColor)
        .Field("EndedColor", &TouchVisualization::EndedColor)
        .Field("CancelledColor", &TouchVisualization::CancelledColor)
        .Field("Color", &TouchVisualization::Color)
        .Field("StationaryColor", &TouchVisualization::StationaryColor);
}

bool TouchVisualization::HasCurrentTouch() const {
    return FindTouch(FingerId).has_value();
}

FingerTouch TouchVisualization::GetCurrentTouch() const {
    return FindTouch(FingerId).value();
}

void TouchVisualization::Start() {
    // The image has to be found first, because its colour is read two lines below.
    if (!Image) Image = GetComponent<Corvantis::Image>();
    if (!Label) Label = GetComponentInChildren<Corvantis::Label>();
    if (Image) Color = Image->Color;
    StationaryColor = Color::Magenta;
}

void TouchVisualization::Update() {
    // Both parts are needed, as SetShowing uses them without a check of its own.
    if (!Image || !Label) return;
    if (!HasCurrentTouch()) return SetShowing(false);
    const FingerTouch touch = GetCurrentTouch();
    // Leaves before anything changes, so the marker stays where the touch began, in its first
    // colour, until the finger is gone.
    if (OnlyOnBegan && touch.Phase != TouchPhase::Began) return;

    SetShowing(true);
    const Ref<SceneObject> parent = Image->Host().Parent();
    const Ref<RectTransform> area = parent ? parent->GetComponent<RectTransform>() : nullptr;
    // Without a parent, its RectTransform or a local point, the marker keeps its position, but the
    // label and colour below are still updated.
    if (const auto point = area ? area->ScreenToLocal(touch.Position) : std::nullopt) {
        Image->Host().SetLocalPosition({*point, 0});
    }
    Label->SetText(Format("{0:F1}, {1:F1}", touch.Position.x, touch.Position.y));
    Image->Color = ColorFor(touch.Phase);
}

void TouchVisualization::SetShowing(bool isShowing) {
    Image->SetEnabled(isShowing);
    Label->SetEnabled(isShowing);
}

Color TouchVisualization::ColorFor(TouchPhase phase) const {
    switch (phase) {
        case TouchPhase::Began: return BeganColor;
        case TouchPhase::Moved: return Color;
        case TouchPhase::Stationary: return StationaryColor;
        case TouchPhase::Ended: return EndedColor;
        case TouchPhase::Cancelled: return CancelledColor;
    }
    // Reached only for a phase outside the enumerators; the marker then keeps its colour.
    return Image->Color;
}

}
