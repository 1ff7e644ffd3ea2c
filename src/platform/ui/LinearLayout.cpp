/*
 * Places the members of a row or column one after another along _axis. Arrange calls Fit first,
 * which may resize nested layouts and its own rectangle, and then reads that rectangle to set the
 * positions. Both choose children by MemberOf, so the measured length matches what is placed.
 */
#include "platform/ui/LinearLayout.h"

namespace Corvantis {

void LinearLayout::Describe(TypeBuilder<LinearLayout>& type) {
    type.Field("Spacing", &LinearLayout::Spacing)
        .Field("Padding", &LinearLayout::Padding)
        .Field("Align", &LinearLayout::Align)
        .Field("FitContent", &LinearLayout::FitContent);
}

void RowLayout::Describe(TypeBuilder<RowLayout>& type) {
    type.Base<LinearLayout>();
}

void ColumnLayout::Describe(TypeBuilder<ColumnLayout>& type) {
    type.Base<LinearLayout>();
}

Ref<RectTransform> LinearLayout::MemberOf(SceneObject& child) const {
    const auto rect = child.ActiveSelf() ? child.GetComponent<RectTransform>() : nullptr;
    return rect && !rect->IgnoreLayout && rect->AnchorMin()[_axis] == rect->AnchorMax()[_axis] ? rect : nullptr;
}

float LinearLayout::Fit() {
    float length = 0;
    float gap = 0;
    for (int i = 0; i < Host().ChildCount(); ++i) {
        const auto member = MemberOf(Host().Child(i));
        if (!member) continue;
        // The inner layout goes first, as it may change the size read next.
        if (const auto inner = member->GetComponent<LinearLayout>(); inner && inner->IsEnabled()) inner->Fit();
        // The first member adds no gap: three of 100 with a Spacing of 24 make 348.
        length += std::exchange(gap, Spacing) + member->SizeDelta()[_axis];
    }
    length += 2 * Padding;

    if (FitContent) {
        RectTransform& own = RectTransform::Of(Host());
        Vector2 size = own.Size();
        size[_axis] = length;
        own.SetSize(size);
    }
    return length;
}

void LinearLayout::Arrange() {
    const float length = Fit();
    const Rect area = RectTransform::Of(Host()).LocalRect();
    const float room = area.Size[_axis];

    // Align counts 0, 1, 2, so none, half or all of the spare room goes before the line.
    float start = Padding + (room - length) * 0.5f * static_cast<float>(Align);
    for (int i = 0; i < Host().ChildCount(); ++i) {
        const auto member = MemberOf(Host().Child(i));
        if (!member) continue;
        const float size = member->SizeDelta()[_axis];
        // A column starts at the top while y grows upwards, so start is measured down from room.
        const float lowEdge = _axis == 0 ? start : room - start - size;
        member->PlaceIn(area);  // Takes up any move made since the last frame, which the next line then overrules.
        member->_position[_axis] = lowEdge + size * member->Pivot()[_axis] - room * member->AnchorMin()[_axis];
        start += size + Spacing;
    }
}

}
