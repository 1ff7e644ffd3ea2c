/*
 * Turns clicks, drags, moves and submits into changes of buttons, toggles and sliders. Changes
 * made by input go through the same public setters that other code uses, and these raise
 * ValueChanged only for a new value. The Show overrides carry the state over to the visible parts.
 */
#include "platform/ui/Controls.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Corvantis {

// Clicks come through here as well, so this one check locks both ways of pressing.
void Pressable::OnSubmit() {
    if (IsInteractable()) OnPress();
}

void Button::Describe(TypeBuilder<Button>& type) {
    type.Base<Selectable>().Field("Clicked", &Button::Clicked).Operation("Press", &Button::OnPress);
}

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Base<Selectable>()
        .Field("IsOn", &Toggle::_isOn)
        .Field("Mark", &Toggle::Mark)
        .Field("ValueChanged", &Toggle::ValueChanged)
        .Operation("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool on) {
    // The new state is stored before the event, so listeners already read it, and setting the same
    // state again raises nothing.
    if (std::exchange(_isOn, on) != on) ValueChanged.Raise(on);
}

void Toggle::Show() {
    Selectable::Show();
    if (Mark) Mark->SetActive(_isOn);
}

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Base<Selectable>()
        .Field("Value", &Slider::_value)
        .Field("MinValue", &Slider::MinValue)
        .Field("MaxValue", &Slider::MaxValue)
        .Field("WholeNumbers", &Slider::WholeNumbers)
        .Field("Fill", &Slider::Fill)
        .Field("Handle", &Slider::Handle)
        .Field("ValueChanged", &Slider::ValueChanged)
        .Operation("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value) {
    // Rounds before clamping, so the limits win: with a maximum of 2.5, 2.7 becomes 3 and then
    // 2.5.
    value = Clamp(WholeNumbers ? std::round(value) : value, MinValue, MaxValue);
    if (std::exchange(_value, value) != value) ValueChanged.Raise(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // Pressing anywhere on the track moves the value there at once.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    // The handle travels across its parent, so that is what the pointer is measured against;
    // without one, the slider's own rectangle serves.
    const auto handleParent = Handle ? Handle->Host().Parent() : nullptr;
    RectTransform& track = RectTransform::Of(handleParent ? *handleParent : Host());
    if (const auto point = track.ScreenToLocal(event.Position)) {
        const Rect area = track.LocalRect();
        // On a track from -100 to 100, a point at 50 is at 0.75, which is 7.5 in a range of 0 to
        // 10.
        SetValue(Lerp(MinValue, MaxValue, InverseLerp(area.Min.x, area.Max().x, point->x)));
    }
}

void Slider::OnMove(MoveDirection direction) {
    const float sideways = MoveVector(direction).x;
    // Vertical moves, and all moves on a locked slider, are left to the base class.
    if (sideways == 0 || !IsInteractable()) return Selectable::OnMove(direction);
    SetValue(_value + sideways * (WholeNumbers ? 1 : (MaxValue - MinValue) / 10));
}

void Slider::Show() {
    Selectable::Show();
    const float fraction = NormalizedValue();
    if (Fill) Fill->FillAmount = fraction;
    // Both anchors get the same x, so comparing one is enough; their heights are kept.
    if (Handle && Handle->AnchorMin().x != fraction) {
        Handle->SetAnchorMin({fraction, Handle->AnchorMin().y});
        Handle->SetAnchorMax({fraction, Handle->AnchorMax().y});
    }
}

}
