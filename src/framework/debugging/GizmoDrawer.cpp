/*
 * Ties the drawing of a component's gizmos to its display mode and to the selection held by
 * DiagnosticLines. GizmoDrawer deals with the mode and calls the virtual DrawGizmos, so a subclass
 * such as CircleGizmoDrawer supplies just the shape.
 */
#include "framework/debugging/GizmoDrawer.h"

#include "framework/debugging/DebugUtil.h"
#include "platform/render/DiagnosticLines.h"

namespace Corvantis::Gizmo {

// The selection is looked up only for the Selected mode; the other two are settled by the mode
// alone.
bool ShowsGizmos(GizmoDisplayMode mode, const SceneObject& object) {
    return mode == GizmoDisplayMode::Always ||
           (mode != GizmoDisplayMode::None && Service<DiagnosticLines>().IsSelected(object));
}

void GizmoDrawer::Describe(TypeBuilder<GizmoDrawer>& type) {
    type.Field("Display", &GizmoDrawer::Display);
}

void GizmoDrawer::OnDrawGizmos() {
    if (Display == GizmoDisplayMode::Always) DrawGizmos();
    if (Display != GizmoDisplayMode::None && Service<DiagnosticLines>().IsSelected(Host())) DrawGizmos();
}

void CircleGizmoDrawer::Describe(TypeBuilder<CircleGizmoDrawer>& type) {
    type.Base<GizmoDrawer>()
        .Field("Color", &CircleGizmoDrawer::Color)
        .Field("Radius", &CircleGizmoDrawer::Radius)
        .Field("Offset", &CircleGizmoDrawer::Offset);
}

void CircleGizmoDrawer::DrawGizmos() {
    // The centre goes through the object's transform, while Radius is passed on unscaled.
    Debugging::DebugUtil::DrawCircleGizmo(Host().TransformPoint(Offset), Color, Radius, Segments);
}

}
