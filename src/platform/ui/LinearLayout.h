#pragma once

#include "platform/ui/RectTransform.h"

namespace Corvantis {

enum class LayoutAlign { Start, Center, End };

/// Lines up the active children that have a rectangle, each at its own size. Across the line a child keeps its own
/// anchors and position. One that is stretched along the line, such as a background, is left alone.
class LinearLayout : public Component {
public:
    float Spacing = 24;
    float Padding = 0;  ///< At both ends.
    LayoutAlign Align = LayoutAlign::Center;
    bool FitContent = false;  ///< Makes its own rectangle as long as the line.

    static void Describe(TypeBuilder<LinearLayout>& type);

    /// The canvas calls this once a frame.
    void Arrange();

protected:
    explicit LinearLayout(int axis) : _axis(axis) {}

private:
    Ref<RectTransform> MemberOf(SceneObject& child) const;
    /// Returns the length of the line, with its padding.
    float Fit();

    int _axis;
};

/// From left to right.
class RowLayout : public LinearLayout {
public:
    RowLayout() : LinearLayout(0) {}

    static void Describe(TypeBuilder<RowLayout>& type);
};

/// From top to bottom.
class ColumnLayout : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(1) {}

    static void Describe(TypeBuilder<ColumnLayout>& type);
};

}
