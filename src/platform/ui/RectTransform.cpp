/*
 * Works out each rectangle from the one above it and keeps it in step with the object's local
 * position. Refresh climbs to the nearest rectangle or canvas, which is brought up to date first,
 * and PlaceIn then computes _rect and reconciles _position with the object. Change refreshes both
 * before and after it writes a field: the first takes in any outside move, the second applies the
 * new value.
 */
#include "platform/ui/RectTransform.h"

#include "platform/render/Camera.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Canvas.h"

namespace Corvantis {
namespace {

// AnchorsOf casts the first nine presets to Alignment, so both enums must list them in the same
// order.
static_assert(static_cast<int>(AnchorPreset::BottomRight) == static_cast<int>(Alignment::BottomRight));

// The second pair is a size, not a corner: TopEdge runs from (0, 1) to (1, 1).
Rect AnchorsOf(AnchorPreset preset) {
    switch (preset) {
        case AnchorPreset::TopEdge: return {{0, 1}, {1, 0}};
        case AnchorPreset::BottomEdge: return {{0, 0}, {1, 0}};
        case AnchorPreset::LeftEdge: return {{0, 0}, {0, 1}};
        case AnchorPreset::RightEdge: return {{1, 0}, {0, 1}};
        case AnchorPreset::FullWidth: return {{0, 0.5f}, {1, 0}};
        case AnchorPreset::FullHeight: return {{0.5f, 0}, {0, 1}};
        case AnchorPreset::Fill: return {{0, 0}, {1, 1}};
        default: return {AlignmentPoint(static_cast<Alignment>(preset)), {0, 0}};
    }
}

Ref<Camera> EventCameraOf(const Component& element) {
    const auto canvas = element.GetComponentInParent<Canvas>(Search::IncludeInactive);
    return canvas ? canvas->EventCamera() : nullptr;
}

}

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Field("Anchor", &RectTransform::_preset)
        .Field("AnchorMin", &RectTransform::_anchorMin)
        .Field("AnchorMax", &RectTransform::_anchorMax)
        .Field("Pivot", &RectTransform::_pivot)
        .Field("Position", &RectTransform::_position)
        .Field("Size", &RectTransform::_sizeDelta)
        .Field("IgnoreLayout", &RectTransform::IgnoreLayout);
}

RectTransform& RectTransform::Of(SceneObject& object) {
    if (const auto own = object.GetComponent<RectTransform>()) return *own;
    return object.AddComponent<RectTransform>([](RectTransform& added) { added._preset = AnchorPreset::Fill; });
}

Vector2 RectTransform::AnchorMin() const {
    return _anchorMin.value_or(AnchorsOf(_preset).Min);
}

Vector2 RectTransform::AnchorMax() const {
    return _anchorMax.value_or(AnchorsOf(_preset).Max());
}

Vector2 RectTransform::Pivot() const {
    return _pivot.value_or(AnchorsOf(_preset).Center());
}

Vector2 RectTransform::AnchoredPosition() {
    Refresh();
    return _position;
}

const Rect& RectTransform::LocalRect() {
    Refresh();
    return _rect;
}

std::array<Vector2, 4> RectTransform::LocalCorners() {
    // LocalRect must be called before _rect is read, as it refreshes it.
    const Vector2 min = LocalRect().Min, max = _rect.Max();
    return {min, {min.x, max.y}, max, {max.x, min.y}};
}

void RectTransform::Refresh() {
    if (const auto canvas = GetComponent<Canvas>(); canvas && canvas->IsRoot()) return canvas->PlaceRoot(*this);
    for (auto above = Host().Parent(); above; above = above->Parent()) {
        // A canvas without a rectangle is given one, whereas other objects without one are passed
        // over.
        if (above->GetComponent<Canvas>()) return PlaceIn(Of(*above).LocalRect());
        if (const auto parent = above->GetComponent<RectTransform>()) return PlaceIn(parent->LocalRect());
    }
    PlaceIn({});
}

void RectTransform::PlaceIn(const Rect& parent) {
    // The preset once, for all three, as every element is placed every frame.
    const Rect preset = AnchorsOf(_preset);
    const Vector2 anchorMin = _anchorMin.value_or(preset.Min), anchorMax = _anchorMax.value_or(preset.Max());
    const Rect anchors = Rect::FromMinMax(parent.Min + parent.Size * anchorMin, parent.Min + parent.Size * anchorMax);
    const Vector2 pivot = _pivot.value_or(preset.Center());
    const Vector2 origin = anchors.Min + anchors.Size * pivot;
    // In a parent 400 wide, anchors at 0 and 1 with a size delta of -20 give 380. With a pivot of
    // 0.5, _rect then runs from -190 to 190.
    const Vector2 size = anchors.Size + _sizeDelta;
    _rect = {-size * pivot, size};

    const Vector3 local = Host().LocalPosition();
    for (const int axis : {0, 1}) {
        // Each axis is compared with the value last written, so this must come before
        // _drivenPosition is renewed. If 50 was written and a tween has set 70, then with an
        // origin of 0 _position becomes 70.
        if (local[axis] != _drivenPosition[axis]) _position[axis] = local[axis] - origin[axis];
    }
    _drivenPosition = origin + _position;
    if (_drivenPosition != Vector2(local)) Host().SetLocalPosition({_drivenPosition, local.z});
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint) {
    Refresh();
    // Without an event camera the screen point itself serves as a world point at z = 0.
    Vector3 point(screenPoint, 0);
    if (const auto camera = EventCameraOf(*this)) {
        const Ray ray = camera->ScreenPointToRay(screenPoint);
        const auto distance = Plane::Through(Host().Position(), Host().Forward()).Raycast(ray);
        if (!distance) return {};
        point = ray.PointAt(*distance);
    }
    const Matrix4& toWorld = Host().LocalToWorld();
    const Vector3 x(toWorld[0]), y(toWorld[1]), offset = point - Vector3(toWorld[3]);
    // Dividing by the squared length undoes the scale: along an axis of length 2, an offset of 10
    // gives 20 / 4 = 5.
    const Vector2 local(Dot(offset, x) / LengthSquared(x), Dot(offset, y) / LengthSquared(y));
    // An object scaled to zero divides by zero above, and so yields no point.
    return IsFinite(local) ? std::optional(local) : std::nullopt;
}

Vector2 RectTransform::LocalToScreen(Vector2 localPoint) {
    Refresh();
    const Vector3 point = Host().TransformPoint({localPoint, 0});
    const auto camera = EventCameraOf(*this);
    return camera ? camera->WorldToScreenPoint(point) : point;
}

}
