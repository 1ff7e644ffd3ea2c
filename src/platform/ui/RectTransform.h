#pragma once

#include <array>
#include <optional>

#include "platform/math/Geometry.h"
#include "platform/scene/Component.h"

namespace Corvantis {

/// Sets both anchors and the pivot. The first nine pin the rectangle to a point of its parent; the others stretch it
/// along an edge, through the middle, or over the whole parent.
enum class AnchorPreset {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    TopEdge,
    BottomEdge,
    LeftEdge,
    RightEdge,
    FullWidth,
    FullHeight,
    Fill
};

/// A rectangle placed within the nearest one above it. It drives the x and y of its object's local position, and
/// follows when something else, such as a tween, moves the object.
class RectTransform : public Component {
public:
    bool IgnoreLayout = false;  ///< Keeps it out of its parent's row or column.

    static void Describe(TypeBuilder<RectTransform>& type);

    /// The object's own; one that fills its parent is added if it has none.
    static RectTransform& Of(SceneObject& object);

    /// The anchors are fractions of the parent's rectangle, the pivot of its own.
    Vector2 AnchorMin() const;
    Vector2 AnchorMax() const;
    Vector2 Pivot() const;
    void SetAnchorMin(Vector2 anchor) { Change(_anchorMin, anchor); }
    void SetAnchorMax(Vector2 anchor) { Change(_anchorMax, anchor); }
    void SetPivot(Vector2 pivot) { Change(_pivot, pivot); }

    /// Of the pivot, from the anchors.
    Vector2 AnchoredPosition();
    void SetAnchoredPosition(Vector2 position) { Change(_position, position); }

    /// What the rectangle has beyond the distance between its anchors: its whole size unless it is stretched.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 size) { Change(_sizeDelta, size); }

    Vector2 Size() { return LocalRect().Size; }
    void SetSize(Vector2 size) { SetSizeDelta(_sizeDelta + size - Size()); }

    /// In the object's own space, where the pivot is the origin.
    const Rect& LocalRect();
    /// The same as it was last worked out, for those who come after the layout and ask a lot.
    const Rect& LaidOutRect() const { return _rect; }
    /// Clockwise from the bottom left.
    std::array<Vector2, 4> LocalCorners();

    /// Where a screen pixel lies in the object's own space; none if the line of sight misses its plane.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint);
    Vector2 LocalToScreen(Vector2 localPoint);
    Vector2 ScreenCenter() { return LocalToScreen(LocalRect().Center()); }

private:
    friend class Canvas;
    friend class LinearLayout;

    void Awake() override { Refresh(); }

    template <class Field>
    void Change(Field& field, Vector2 value) {
        Refresh();
        field = value;
        Refresh();
    }

    /// Brings the parents up to date first.
    void Refresh();
    void PlaceIn(const Rect& parent);

    AnchorPreset _preset = AnchorPreset::Center;
    std::optional<Vector2> _anchorMin, _anchorMax, _pivot;  ///< These hold over the preset.
    Vector2 _position;
    Vector2 _sizeDelta;

    Rect _rect;
    Vector2 _drivenPosition;  ///< The local position as last written. Any other means that the object was moved.
};

}
