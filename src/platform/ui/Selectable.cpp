/*
 * Keeps a control's tint and focus object in step with its state, and hands the selection to
 * another control when a move arrives. The pointer handlers set flags; Show reads them along with
 * the lock and the selection, on enabling and again in each LateUpdate, so nothing has to call it
 * when a field changes. The selection itself is held by the EventSystem, not by the control.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/internal/Targeting.h"

namespace Corvantis {
namespace {

constexpr Color HighlightedTint{1.15f, 1.15f, 1.15f};
constexpr Color PressedTint{0.8f, 0.8f, 0.8f};
constexpr Color LockedTint{0.7f, 0.7f, 0.7f, 0.5f};

}

void Selectable::Describe(TypeBuilder<Selectable>& type) {
    type.Field("TargetGraphic", &Selectable::TargetGraphic)
        .Field("Focus", &Selectable::Focus)
        .Field("Navigation", &Selectable::Navigation)
        .Field("Left", &Selectable::Left)
        .Field("Up", &Selectable::Up)
        .Field("Right", &Selectable::Right)
        .Field("Down", &Selectable::Down)
        .Field("Interactable", &Selectable::Interactable)
        .Property("IsSelected", &Selectable::IsSelected)
        .Operation("Select", &Selectable::Select);
}

bool Selectable::IsInteractable() const {
    if (!Interactable || !IsActiveAndEnabled()) return false;
    // Starts at the control's own object, so a group beside it counts too. One enabled, locked
    // group anywhere up the chain is enough, and a group further in cannot undo it.
    for (Ref<SceneObject> object = Host(); object; object = object->Parent()) {
        const auto group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->Interactable) return false;
    }
    return true;
}

bool Selectable::IsSelected() const {
    return Service<EventSystem>().Selected() == Ref(Host());
}

void Selectable::Select() {
    Service<EventSystem>().SetSelected(Host());
}

void Selectable::OnEnable() {
    RectTransform::Of(Host());
    if (!TargetGraphic) TargetGraphic = GetComponent<Graphic>();
    Show();
}

void Selectable::OnDisable() {
    // Events go to enabled handlers, so the release or exit may never arrive while this is
    // disabled. Without the reset it could come back looking pressed.
    _hovered = _pressed = false;
}

void Selectable::LateUpdate() {
    Show();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    _hovered = true;
    PointerEntered.Raise();
}

void Selectable::Show() {
    const bool focused = IsSelected() && Service<EventSystem>().IsNavigating();
    if (Focus) Focus->SetActive(focused);
    if (!TargetGraphic) return;
    // The order is the priority: a lock hides a press, and a press hides hover and focus.
    if (!Interactable) {
        TargetGraphic->SetTint(LockedTint);
    } else if (_pressed) {
        TargetGraphic->SetTint(PressedTint);
    } else {
        TargetGraphic->SetTint(_hovered || focused ? HighlightedTint : Color::White);
    }
}

Ref<Selectable> Selectable::NamedNeighbour(MoveDirection direction) const {
    switch (direction) {
        case MoveDirection::Left: return Left;
        case MoveDirection::Up: return Up;
        case MoveDirection::Right: return Right;
        case MoveDirection::Down: return Down;
        default: return nullptr;
    }
}

void Selectable::OnMove(MoveDirection direction) {
    Ref<Selectable> next = NamedNeighbour(direction);
    // A locked neighbour counts as none: Automatic then searches for another control, while the
    // other modes leave the selection where it is. MoveDirection::None has no neighbour and a zero
    // vector, for which the search finds nothing.
    if (next && !next->IsInteractable()) next = nullptr;
    if (!next && Navigation == NavigationMode::Automatic)
        next = Targeting::NearestControl(*this, MoveVector(direction));
    if (next) next->Select();
}

}
