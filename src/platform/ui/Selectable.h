#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UiEvents.h"

namespace Corvantis {

class Graphic;

enum class NavigationMode {
    Automatic,  ///< A move goes to the neighbour named for that direction, or else to the nearest control that way.
    Explicit,   ///< A move goes only to a named neighbour.
    None        ///< Only code selects it: for controls that are on screen while the keys steer a creature.
};

/// The base of all controls: it shows its state and passes the selection on to its neighbours.
class Selectable : public Component, public PointerHandler, public SelectionHandler {
public:
    Ref<Graphic> TargetGraphic;  ///< Tinted under the pointer and while locked. Unset: the one on this object.
    Ref<SceneObject> Focus;      ///< Active while the control is selected and keys or a pad are in use.
    NavigationMode Navigation = NavigationMode::Automatic;
    Ref<Selectable> Left, Up, Right, Down;
    bool Interactable = true;
    Event<> PointerEntered;

    static void Describe(TypeBuilder<Selectable>& type);

    /// Whether it is active and enabled, and neither it nor a canvas group above it is locked.
    bool IsInteractable() const;
    bool IsSelected() const;
    void Select();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override { _hovered = false; }
    void OnPointerDown(const PointerEvent&) override { _pressed = true; }
    void OnPointerUp(const PointerEvent&) override { _pressed = false; }
    void OnMove(MoveDirection direction) override;

    /// Makes its parts match its state.
    virtual void Show();

private:
    Ref<Selectable> NamedNeighbour(MoveDirection direction) const;

    bool _hovered = false;
    bool _pressed = false;
};

}
