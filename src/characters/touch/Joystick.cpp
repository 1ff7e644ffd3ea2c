/*
 * Turns a finger's screen position into a stick deflection from -1 to 1 on each axis. Start
 * centres the pivots and finds the canvas; a press marks the stick as held and is then handled as
 * a first drag. OnDrag measures the finger against the ring, offers the raw deflection to
 * HandleInput, stores the limited one in _input and moves the knob. Horizontal and Vertical work
 * out their values from _input when asked. The derived sticks differ in where the ring goes and
 * when it shows, so they place the ring before they pass a press on to the base.
 */
#include "characters/touch/Joystick.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace Corvantis::Ui {

namespace {

constexpr float FadeDuration = 0.5f;
constexpr float LockedAlpha = 0.5f;

}

void JoystickMargins::Describe(TypeBuilder<JoystickMargins>& type) {
    type.Field("Left", &JoystickMargins::Left)
        .Field("Right", &JoystickMargins::Right)
        .Field("Top", &JoystickMargins::Top)
        .Field("Bottom", &JoystickMargins::Bottom);
}

void Joystick::Describe(TypeBuilder<Joystick>& type) {
    type.Field("Sensitivity", &Joystick::Sensitivity)
        .Field("HandleRange", &Joystick::HandleRange)
        .Field("DeadZone", &Joystick::DeadZone)
        .Field("AxisOptions", &Joystick::AxisOptions)
        .Field("SnapX", &Joystick::SnapX)
        .Field("SnapY", &Joystick::SnapY)
        .Field("InactiveAlpha", &Joystick::InactiveAlpha)
        .Field("Background", &Joystick::Background)
        .Field("Handle", &Joystick::Handle)
        .Property("Active", &Joystick::Active)
        .Property("Horizontal", &Joystick::Horizontal)
        .Property("Vertical", &Joystick::Vertical)
        .Property("Interactible", &Joystick::Interactible);
}

void Joystick::Start() {
    _canvas = GetComponentInParent<Canvas>();
    if (!_canvas) Log::Error("The Joystick is not placed inside a canvas");
    const Vector2 center(0.5f);
    // OnDrag takes the ring's local origin as its centre, and a zero anchored position must put
    // the knob in the middle, so both need centred pivots.
    Background->SetPivot(center);
    Handle->SetAnchorMin(center);
    Handle->SetAnchorMax(center);
    Handle->SetPivot(center);
    Handle->SetAnchoredPosition({});
}

float Joystick::Horizontal() const {
    // Sensitivity comes after snapping: a snapped 1 with a Sensitivity of 0.5 gives 0.5, and with
    // 2 it is clamped back to 1.
    return Clamp((SnapX ? SnapFloat(_input.x, Ui::AxisOptions::Horizontal) : _input.x) * Sensitivity, -1, 1);
}

float Joystick::Vertical() const {
    return Clamp((SnapY ? SnapFloat(_input.y, Ui::AxisOptions::Vertical) : _input.y) * Sensitivity, -1, 1);
}

float Joystick::SnapFloat(float value, Ui::AxisOptions axis) const {
    if (value == 0) return 0;
    if (AxisOptions != Ui::AxisOptions::Both) return Sign(value);
    // The angle from straight up splits the ring into eight sectors of 45 degrees. An input of
    // (0.2, 0.9) lies about 13 degrees from up, so x snaps to 0 and y to 1; (0.5, 0.5) lies at 45,
    // inside neither range, and gives 1 on both axes.
    const float angle = Angle(Vector3(_input, 0), Corvantis::Direction::Up);
    const bool alongOtherAxis =
        axis == Ui::AxisOptions::Horizontal ? angle < 22.5f || angle > 157.5f : angle > 67.5f && angle < 112.5f;
    return alongOtherAxis ? 0 : Sign(value);
}

bool Joystick::Interactible() const {
    const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    return !group || group->Interactable;
}

void Joystick::SetInteractible(bool interactible) {
    if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) group->Interactable = interactible;
    // Must follow the change above, since SetFade asks Interactible() which alpha to aim for.
    UpdateFade(_active);
}

void Joystick::SetActive(bool active) {
    const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    if (!group) {
        Background->Host().SetActive(active);
    } else if (!active || group->Alpha < 1) {
        UpdateFade(active);
    }
}

void Joystick::SetFade(float alpha) {
    const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    const float target = Interactible() ? alpha : LockedAlpha;
    if (!group || (target >= 1 && group->Alpha >= 1)) return;
    // Ends a fade still running on the group, so that two do not pull its alpha at once.
    Tweens::Kill(group);
    Tweens::Fade(*group, target, FadeDuration);
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (!Interactible()) return;
    _active = true;
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (!Interactible() || !_canvas) return;
    // Screen pixels divided by the ring's radius in pixels: with a radius of 100 and a canvas
    // scale of 2, a finger 100 pixels to the right gives 0.5.
    Vector2 deflection = (event.Position - Background->LocalToScreen({})) / (Radius() * _canvas->ScaleFactor());
    if (AxisOptions == Ui::AxisOptions::Horizontal) deflection.y = 0;
    if (AxisOptions == Ui::AxisOptions::Vertical) deflection.x = 0;
    // Gets the deflection before the clamp below, because DragRing needs to know how far beyond
    // the ring the finger is.
    HandleInput(deflection);
    _input = Length(deflection) > std::abs(DeadZone) ? ClampLength(deflection, 1) : Vector2();
    Handle->SetAnchoredPosition(_input * Radius() * std::abs(HandleRange));
}

void Joystick::Deactivate() {
    _input = {};
    _active = false;
    if (Handle) Handle->SetAnchoredPosition({});
}

Vector2 Joystick::Radius() const {
    return Background->Size() * 0.5f;
}

Vector2 Joystick::ScreenPointToAnchoredPosition(Vector2 screenPoint) const {
    RectTransform& area = RectTransform::Of(Host());
    const std::optional<Vector2> local = area.ScreenToLocal(screenPoint);
    // Moves the origin from the pivot to the ring's anchor. With a pivot of 0.5, an anchor of 0
    // and a width of 400, a local x of -150 becomes 50. A point that cannot be mapped gives zero.
    return local ? *local + (area.Pivot() - Background->AnchorMax()) * area.Size() : Vector2();
}

Vector2 Joystick::ConstrainToMargins(Vector2 position, JoystickMargins margins) const {
    const Rect area = RectTransform::Of(Host()).LocalRect();
    // Right and top are applied last, so they win where opposite margins overlap.
    if (margins.Left > 0) position.x = std::max(position.x, area.Min.x + margins.Left);
    if (margins.Bottom > 0) position.y = std::max(position.y, area.Min.y + margins.Bottom);
    if (margins.Right > 0) position.x = std::min(position.x, area.Max().x - margins.Right);
    if (margins.Top > 0) position.y = std::min(position.y, area.Max().y - margins.Top);
    return position;
}

void Joystick::DragRing(Vector2 deflection, float threshold, JoystickMargins margins) {
    // The ring moves by just the part beyond the threshold: a length of 1.5 against 1 with a
    // radius of 100 pulls it 50 units. Returning at zero excess also keeps a zero deflection away
    // from Normalized.
    const float excess = Length(deflection) - std::abs(threshold);
    if (excess <= 0) return;
    const Vector2 pulled = Background->AnchoredPosition() + Normalized(deflection) * excess * Radius();
    Background->SetAnchoredPosition(ConstrainToMargins(pulled, margins));
}

void FloatingJoystick::Start() {
    Joystick::Start();
    Background->Host().SetActive(false);
}

void FloatingJoystick::OnPointerDown(const PointerEvent& event) {
    Background->SetAnchoredPosition(ScreenPointToAnchoredPosition(event.Position));
    Background->Host().SetActive(true);
    Joystick::OnPointerDown(event);
}

void FloatingJoystick::OnPointerUp(const PointerEvent& event) {
    Background->Host().SetActive(false);
    Joystick::OnPointerUp(event);
}

void DynamicJoystick::Describe(TypeBuilder<DynamicJoystick>& type) {
    type.Base<Joystick>().Field("MoveThreshold", &DynamicJoystick::MoveThreshold);
}

void VariableJoystick::Describe(TypeBuilder<VariableJoystick>& type) {
    type.Base<Joystick>()
        .Field("MoveThreshold", &VariableJoystick::MoveThreshold)
        .Field("JoystickType", &VariableJoystick::_joystickType)
        .Field("MoveMargins", &VariableJoystick::MoveMargins)
        .Operation("SetMode", &VariableJoystick::SetMode);
}

void VariableJoystick::Start() {
    Joystick::Start();
    // Home must be known before SetMode, which may send the ring there.
    UpdateHomePosition();
    SetMode(_joystickType);
}

void VariableJoystick::OnDisable() {
    if (ReturnsHome()) ResetToHomePosition();
    Joystick::OnDisable();
}

void VariableJoystick::SetMode(JoystickType type) {
    _joystickType = type;
    if (type == JoystickType::Fixed || type == JoystickType::FloatingVisible) ResetToHomePosition();
    SetActive(Active());
}

void VariableJoystick::ResetToHomePosition() {
    // Does nothing until a home has been taken, as when the stick is disabled before Start.
    if (_fixedPosition && Background) Background->SetAnchoredPosition(*_fixedPosition);
}

void VariableJoystick::UpdateHomePosition() {
    _fixedPosition = Background->AnchoredPosition();
}

void VariableJoystick::OnPointerDown(const PointerEvent& event) {
    if (!Interactible()) return;
    if (_joystickType != JoystickType::Fixed) {
        // Must precede the base call, which measures the finger from the ring.
        Background->SetAnchoredPosition(ConstrainToMargins(ScreenPointToAnchoredPosition(event.Position), MoveMargins));
        SetActive(true);
    }
    Joystick::OnPointerDown(event);
}

void VariableJoystick::OnPointerUp(const PointerEvent& event) {
    if (ReturnsHome()) ResetToHomePosition();
    if (_joystickType != JoystickType::Fixed) SetActive(false);
    Joystick::OnPointerUp(event);
}

void VariableJoystick::HandleInput(Vector2 deflection) {
    if (_joystickType == JoystickType::Dynamic) DragRing(deflection, MoveThreshold, MoveMargins);
}

}
