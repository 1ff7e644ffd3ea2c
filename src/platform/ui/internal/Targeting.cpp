/*
 * Works out which object lies under a screen point and which control the selection can go to, by
 * walking the elements that Canvases visits. Every query walks them afresh, and relies on their
 * coming in drawing order. The searches for controls also ask IsCovered about candidates, which
 * runs a whole ObjectAt walk for each one asked about.
 */
#include "platform/ui/internal/Targeting.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/internal/Canvases.h"

namespace Corvantis::Targeting {
namespace {

/// How much worse a step to the side is than a step ahead.
constexpr float SidewaysCost = 3;

bool CatchesPointer(const SceneObject& object) {
    const auto graphic = object.GetComponent<Graphic>();
    return (graphic && graphic->IsEnabled() && graphic->BlocksPointer) || HandlesPointer(object);
}

Rect ScreenRectOf(SceneObject& object) {
    RectTransform& rect = RectTransform::Of(object);
    const Rect local = rect.LocalRect();
    // Local and screen axes may run in opposite directions, so the corners are sorted again by
    // minimum and maximum.
    const Vector2 a = rect.LocalToScreen(local.Min), b = rect.LocalToScreen(local.Max());
    return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

template <class Visitor>
void ForEachNavigable(Visitor visit) {
    Service<Canvases>().ForEachElement([&](const CanvasElement& element) {
        const auto control = element.Object.GetComponent<Selectable>();
        if (control && element.Alpha > 0 && IsNavigable(*control)) visit(*control);
    });
}

}

bool HandlesPointer(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return component->IsEnabled() && dynamic_cast<PointerHandler*>(&*component);
    });
}

Ref<SceneObject> ObjectAt(Vector2 screenPoint) {
    Ref<SceneObject> topmost;
    Service<Canvases>().ForEachElement([&](const CanvasElement& element) {
        if (!element.BlocksPointer || !CatchesPointer(element.Object)) return;
        const auto point = RectTransform::Of(element.Object).ScreenToLocal(screenPoint);
        // Later elements are drawn over earlier ones, so the last hit overwrites the others.
        if (point && element.Area.Contains(*point)) topmost = element.Object;
    });
    return topmost;
}

bool IsCovered(SceneObject& object) {
    const auto rect = object.GetComponent<RectTransform>();
    const auto topmost = rect ? ObjectAt(rect->ScreenCenter()) : nullptr;
    // Relatives both ways are no cover: neither a label inside a button nor a panel that holds it.
    // With no rectangle, or nothing at its middle, the object counts as uncovered.
    return topmost && !topmost->IsChildOf(object) && !object.IsChildOf(*topmost);
}

bool IsNavigable(const Selectable& control) {
    return control.Navigation != NavigationMode::None && control.IsInteractable();
}

Ref<Selectable> FirstControl() {
    Ref<Selectable> first;
    ForEachNavigable([&](Selectable& control) {
        if (!first && !IsCovered(control.Host())) first = control;
    });
    return first;
}

Ref<Selectable> NearestControl(Selectable& from, Vector2 direction) {
    const Rect origin = ScreenRectOf(from.Host());
    const Vector2 ahead = glm::abs(direction), sideways(ahead.y, ahead.x);

    Ref<Selectable> nearest;
    float lowestCost = Infinity;
    ForEachNavigable([&](Selectable& control) {
        const Rect rect = ScreenRectOf(control.Host());
        const Vector2 offset = rect.Center() - origin.Center();
        // For a move to the right, a control 40 wide must have its middle more than 20 further
        // right, which puts its left edge beyond the origin's middle. This also rules out the
        // origin itself, whose offset is zero.
        if (Dot(offset, direction) <= Dot(rect.Size, ahead) / 2) return;

        // The gaps between the edges decide; the distance of the middles only breaks ties.
        const Vector2 gap = glm::max(glm::abs(offset) - (rect.Size + origin.Size) / 2.0f, 0.0f);
        // Before the tie-breaker, a gap of 30 straight ahead costs 30, while 10 ahead and 10 to
        // the side costs 10 + 3 * 10 = 40, so the first wins.
        const float cost = Dot(gap, ahead) + SidewaysCost * Dot(gap, sideways) + 0.01f * Length(offset);
        // IsCovered comes last because it walks every element; only a control that would take the
        // lead needs it. At equal cost the earlier one stays.
        if (cost >= lowestCost || IsCovered(control.Host())) return;
        nearest = control;
        lowestCost = cost;
    });
    return nearest;
}

}
