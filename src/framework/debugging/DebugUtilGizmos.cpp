/*
 * Draws the gizmo shapes by making a Pen for the colour and handing it to WireShapes, which holds
 * the geometry. The shorter overloads fill in white or the up direction and forward to a fuller
 * one, so a change belongs in the overload that makes the pen. The arrows made by DrawGizmoArrow
 * differ: they take their colour from the shared GizmoColor of DiagnosticLines, which must be set
 * before the pen is made.
 */
#include "framework/debugging/DebugUtil.h"
#include "framework/debugging/WireShapes.h"
#include "platform/render/DiagnosticLines.h"

namespace Corvantis::Debugging {

void DebugUtil::DrawGizmoArrow(Vector3 pos, Vector3 direction, float arrowHeadLength, float arrowHeadAngle) {
    // The colour is read at each call, so this arrow takes whatever an earlier caller left there.
    const Pen pen = Pen::ForGizmo(Service<DiagnosticLines>().GizmoColor);
    pen.Ray(pos, direction);
    WireShapes::ArrowHead(pen, pos, direction, arrowHeadLength, arrowHeadAngle);
}

void DebugUtil::DrawGizmoArrow(Vector3 pos, Vector3 direction, Color color, float arrowHeadLength,
                               float arrowHeadAngle) {
    // Must come before the forwarding call, which reads the colour back from the service. It is
    // not restored afterwards, so later arrows without a colour use it too.
    Service<DiagnosticLines>().GizmoColor = color;
    DrawGizmoArrow(pos, direction, arrowHeadLength, arrowHeadAngle);
}

void DebugUtil::DrawGizmoArrowLine(Vector3 from, Vector3 to, Color color, float arrowHeadLength, float arrowHeadAngle) {
    // Turns the end point into a direction: from (1, 0, 0) to (4, 0, 0) becomes (3, 0, 0).
    DrawGizmoArrow(from, to - from, color, arrowHeadLength, arrowHeadAngle);
}

void DebugUtil::DrawLineGizmo(Vector3 from, Vector3 to, Color color) {
    Pen::ForGizmo(color).Line(from, to);
}

void DebugUtil::DrawArrowGizmo3d(Vector3 position, Vector3 direction, Color color) {
    // The segment count is fixed for this shape, as it is for the cylinder, the capsule and the
    // cone.
    WireShapes::Arrow3d(Pen::ForGizmo(color), position, direction, GizmoSegments);
}

void DebugUtil::DrawPointGizmo(Vector3 position, Color color, float scale) {
    WireShapes::Point(Pen::ForGizmo(color), position, scale);
}

void DebugUtil::DrawPointGizmo(Vector3 position, float scale) {
    DrawPointGizmo(position, Color::White, scale);
}

void DebugUtil::DrawBoundsGizmo(const Bounds& bounds, Color color) {
    WireShapes::Box(Pen::ForGizmo(color), bounds);
}

void DebugUtil::DrawLocalCubeGizmo(const SceneObject& transform, Vector3 size, Color color, Vector3 center) {
    // The object's matrix is read at the time of the call; size and centre are passed on as given.
    DrawLocalCubeGizmo(transform.LocalToWorld(), size, color, center);
}

void DebugUtil::DrawLocalCubeGizmo(const SceneObject& transform, Vector3 size, Vector3 center) {
    DrawLocalCubeGizmo(transform, size, Color::White, center);
}

void DebugUtil::DrawLocalCubeGizmo(const Matrix4& space, Vector3 size, Color color, Vector3 center) {
    WireShapes::LocalCube(Pen::ForGizmo(color), space, size, center);
}

void DebugUtil::DrawLocalCubeGizmo(const Matrix4& space, Vector3 size, Vector3 center) {
    DrawLocalCubeGizmo(space, size, Color::White, center);
}

void DebugUtil::DrawCircleGizmo(Vector3 position, Vector3 up, Color color, float radius, int32_t segments) {
    WireShapes::Circle(Pen::ForGizmo(color), position, up, radius, segments);
}

void DebugUtil::DrawCircleGizmo(Vector3 position, Color color, float radius, int32_t segments) {
    DrawCircleGizmo(position, Direction::Up, color, radius, segments);
}

void DebugUtil::DrawCircleGizmo(Vector3 position, Vector3 up, float radius) {
    // Passing the colour selects the full overload, whose default then supplies GizmoSegments.
    DrawCircleGizmo(position, up, Color::White, radius);
}

void DebugUtil::DrawCircleGizmo(Vector3 position, float radius) {
    DrawCircleGizmo(position, Color::White, radius);
}

void DebugUtil::DrawSphereGizmo(Vector3 position, Color color, float radius) {
    // Three circles about the same centre, one around each axis, suggest the sphere. Each has the
    // default 90 segments, so a sphere costs 270.
    for (const Vector3& axis : {Direction::Right, Direction::Up, Direction::Forward}) {
        DrawCircleGizmo(position, axis, color, radius);
    }
}

void DebugUtil::DrawCylinderGizmo(Vector3 start, Vector3 end, Color color, float radius) {
    WireShapes::Cylinder(Pen::ForGizmo(color), start, end, radius, GizmoSegments);
}

void DebugUtil::DrawCylinderGizmo(Vector3 start, Vector3 end, float radius) {
    DrawCylinderGizmo(start, end, Color::White, radius);
}

void DebugUtil::DrawCapsuleGizmo(Vector3 start, Vector3 end, Color color, float radius) {
    WireShapes::Capsule(Pen::ForGizmo(color), start, end, radius, GizmoSegments);
}

void DebugUtil::DrawCapsuleGizmo(Vector3 start, Vector3 end, float radius) {
    DrawCapsuleGizmo(start, end, Color::White, radius);
}

void DebugUtil::DrawConeGizmo(Vector3 position, Vector3 direction, Color color, float angle) {
    WireShapes::Cone(Pen::ForGizmo(color), position, direction, angle, GizmoSegments);
}

void DebugUtil::DrawConeGizmo(Vector3 position, Vector3 direction, float angle) {
    DrawConeGizmo(position, direction, Color::White, angle);
}

void DebugUtil::DrawConeGizmo(Vector3 position, Color color, float angle) {
    // Without a direction the cone is given Direction::Up, the same default as the circle's.
    DrawConeGizmo(position, Direction::Up, color, angle);
}

void DebugUtil::DrawConeGizmo(Vector3 position, float angle) {
    // Goes through two more overloads: this one adds white, the next the direction, and the last
    // draws.
    DrawConeGizmo(position, Color::White, angle);
}

}
