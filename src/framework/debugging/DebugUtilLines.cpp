/*
 * Turns requests for timed debug lines and shapes into a Pen, which carries colour, duration,
 * depth test and thickness, and hands it with the geometry to WireShapes or straight to Pen::Line.
 * Overloads without a colour pass white to one that takes a colour, and circles and cones given no
 * axis use Direction::Up, so a change to a fuller overload reaches the shorter ones. None of these
 * pens sets IsGizmo, so their lines go out as timed lines. No state is kept here, and the calls
 * need no order.
 */
#include "framework/debugging/DebugUtil.h"
#include "framework/debugging/WireShapes.h"

namespace Corvantis::Debugging {

void DebugUtil::DrawLine(Vector3 start, Vector3 end, Color color, float duration, bool depthTest, float thickness) {
    Pen{color, duration, depthTest, thickness}.Line(start, end);
}

void DebugUtil::DrawLine(Vector3 start, Vector3 end, float duration, bool depthTest, float thickness) {
    DrawLine(start, end, Color::White, duration, depthTest, thickness);
}

void DebugUtil::DrawRay(Vector3 pos, Vector3 direction, Color color, float duration, bool depthTest, float thickness) {
    // The length of `direction` is the length of the line: from (1, 0, 0) with direction (0, 2, 0)
    // it ends at (1, 2, 0).
    DrawLine(pos, pos + direction, color, duration, depthTest, thickness);
}

void DebugUtil::DrawRay(Vector3 pos, Vector3 direction, float duration, bool depthTest, float thickness) {
    DrawRay(pos, direction, Color::White, duration, depthTest, thickness);
}

// Body and head are switched separately, but both are placed from `pos` and `direction`: the head
// sits at `pos + direction` even without a body. Depth testing is fixed on, since there is no
// parameter for it. A direction shorter than ArrowMinLengthThreshold gets no head, while its body
// is still drawn.
void DebugUtil::DrawArrow(Vector3 pos, Vector3 direction, Color color, float duration, float thickness,
                          float arrowHeadLength, float arrowHeadAngle, bool drawBody, bool drawHead) {
    const Pen pen{color, duration, true, thickness};
    if (drawBody) pen.Ray(pos, direction);
    if (drawHead) WireShapes::ArrowHead(pen, pos, direction, arrowHeadLength, arrowHeadAngle);
}

void DebugUtil::DrawArrow(Vector3 pos, Vector3 direction, float thickness, float arrowHeadLength, float arrowHeadAngle,
                          bool drawBody, bool drawHead) {
    // The duration is 0 because this overload has no parameter for one.
    DrawArrow(pos, direction, Color::White, 0, thickness, arrowHeadLength, arrowHeadAngle, drawBody, drawHead);
}

void DebugUtil::DrawArrow(const Ray& ray, Color color, float duration, float thickness, float arrowHeadLength,
                          float arrowHeadAngle, bool drawBody, bool drawHead) {
    // The ray's Direction is used with its length, which becomes the length of the arrow.
    DrawArrow(ray.Origin, ray.Direction, color, duration, thickness, arrowHeadLength, arrowHeadAngle, drawBody,
              drawHead);
}

void DebugUtil::DrawArrow(const Ray& ray, float thickness, float arrowHeadLength, float arrowHeadAngle, bool drawBody,
                          bool drawHead) {
    DrawArrow(ray.Origin, ray.Direction, thickness, arrowHeadLength, arrowHeadAngle, drawBody, drawHead);
}

void DebugUtil::DrawArrowLine(Vector3 from, Vector3 to, Color color, float duration, float thickness,
                              float arrowHeadLength, float arrowHeadAngle, bool drawBody, bool drawHead) {
    // DrawArrow wants an offset, not an end point: from (1, 0, 0) to (4, 0, 0) the direction is
    // (3, 0, 0), which puts the tip at `to`.
    DrawArrow(from, to - from, color, duration, thickness, arrowHeadLength, arrowHeadAngle, drawBody, drawHead);
}

void DebugUtil::DrawArrowLine(Vector3 from, Vector3 to, float thickness, float arrowHeadLength, float arrowHeadAngle,
                              bool drawBody, bool drawHead) {
    DrawArrow(from, to - from, thickness, arrowHeadLength, arrowHeadAngle, drawBody, drawHead);
}

// The head appears at `pos + direction`, not at `pos`, because this is a whole arrow with its body
// switched off. The length of `direction` also caps the length of the head's strokes.
void DebugUtil::DrawArrowHead(Vector3 pos, Vector3 direction, Color color, float duration, float thickness,
                              float arrowHeadLength, float arrowHeadAngle) {
    DrawArrow(pos, direction, color, duration, thickness, arrowHeadLength, arrowHeadAngle, false, true);
}

void DebugUtil::DrawArrowHeadLine(Vector3 from, Vector3 to, Color color, float duration, float thickness,
                                  float arrowHeadLength, float arrowHeadAngle) {
    DrawArrowHead(from, to - from, color, duration, thickness, arrowHeadLength, arrowHeadAngle);
}

void DebugUtil::DrawArrow3d(Vector3 position, Vector3 direction, Color color, float duration, bool depthTest,
                            float thickness) {
    // The head is a cone whose size follows the length of `direction`, so there is no head length
    // or angle to set.
    WireShapes::Arrow3d({color, duration, depthTest, thickness}, position, direction, CircleDivisions);
}

void DebugUtil::DrawArrow3d(Vector3 position, Vector3 direction, float duration, bool depthTest, float thickness) {
    DrawArrow3d(position, direction, Color::White, duration, depthTest, thickness);
}

void DebugUtil::DrawPoint(Vector3 position, Color color, float scale, float duration, bool depthTest, float thickness) {
    // Visible() turns the zero colour into white first, because Point uses the pen's colour as it
    // is. `scale` is the full length of each stroke of the cross.
    WireShapes::Point(Pen{color, duration, depthTest, thickness}.Visible(), position, scale);
}

void DebugUtil::DrawPoint(Vector3 position, float scale, float duration, bool depthTest, float thickness) {
    DrawPoint(position, Color::White, scale, duration, depthTest, thickness);
}

void DebugUtil::DrawBounds(const Bounds& bounds, Color color, float duration, bool depthTest, float thickness) {
    WireShapes::Box({color, duration, depthTest, thickness}, bounds);
}

void DebugUtil::DrawBounds(const Bounds& bounds, float duration, bool depthTest, float thickness) {
    DrawBounds(bounds, Color::White, duration, depthTest, thickness);
}

void DebugUtil::DrawLocalCube(const SceneObject& transform, Vector3 size, Color color, Vector3 center, float duration,
                              bool depthTest, float thickness) {
    // The matrix is read once, so the corners are those of the object's pose at the time of the
    // call.
    WireShapes::LocalCube({color, duration, depthTest, thickness}, transform.LocalToWorld(), size, center);
}

void DebugUtil::DrawLocalCube(const SceneObject& transform, Vector3 size, Vector3 center, float duration,
                              bool depthTest, float thickness) {
    DrawLocalCube(transform, size, Color::White, center, duration, depthTest, thickness);
}

void DebugUtil::DrawLocalCube(const Matrix4& space, Vector3 size, Color color, Vector3 center, float duration,
                              bool depthTest, float thickness) {
    // The zero colour becomes white here; the overload for a SceneObject passes its colour on
    // unchanged.
    WireShapes::LocalCube(Pen{color, duration, depthTest, thickness}.Visible(), space, size, center);
}

void DebugUtil::DrawLocalCube(const Matrix4& space, Vector3 size, Vector3 center, float duration, bool depthTest,
                              float thickness) {
    DrawLocalCube(space, size, Color::White, center, duration, depthTest, thickness);
}

void DebugUtil::DrawCircle(Vector3 position, Vector3 up, Color color, float radius, float duration, bool depthTest,
                           int32_t divisions, float thickness) {
    WireShapes::Circle({color, duration, depthTest, thickness}, position, up, radius, divisions);
}

void DebugUtil::DrawCircle(Vector3 position, Color color, float radius, float duration, bool depthTest,
                           int32_t divisions, float thickness) {
    DrawCircle(position, Direction::Up, color, radius, duration, depthTest, divisions, thickness);
}

void DebugUtil::DrawCircle(Vector3 position, Vector3 up, float radius, float duration, bool depthTest,
                           int32_t divisions, float thickness) {
    DrawCircle(position, up, Color::White, radius, duration, depthTest, divisions, thickness);
}

void DebugUtil::DrawCircle(Vector3 position, float radius, float duration, bool depthTest, int32_t divisions,
                           float thickness) {
    // The colour in second place selects the overload without an up vector, so this circle is
    // level as well as white.
    DrawCircle(position, Color::White, radius, duration, depthTest, divisions, thickness);
}

// There is no `divisions` parameter, since Sphere steps by a fixed 10 degrees.
void DebugUtil::DrawWireSphere(Vector3 position, Color color, float radius, float duration, bool depthTest,
                               float thickness) {
    WireShapes::Sphere({color, duration, depthTest, thickness}, position, radius);
}

void DebugUtil::DrawWireSphere(Vector3 position, float radius, float duration, bool depthTest, float thickness) {
    DrawWireSphere(position, Color::White, radius, duration, depthTest, thickness);
}

// `start` and `end` are the centres of the flat ends, so the radius adds nothing to the length.
void DebugUtil::DrawCylinder(Vector3 start, Vector3 end, Color color, float radius, float duration, bool depthTest,
                             int32_t divisions, float thickness) {
    WireShapes::Cylinder({color, duration, depthTest, thickness}, start, end, radius, divisions);
}

void DebugUtil::DrawCylinder(Vector3 start, Vector3 end, float radius, float duration, bool depthTest,
                             float thickness) {
    DrawCylinder(start, end, Color::White, radius, duration, depthTest, CircleDivisions, thickness);
}

// `start` and `end` are the tips of the round ends, not the centres of their spheres: with the
// tips 4 apart and a radius of 1, the straight part is 2 long.
void DebugUtil::DrawCapsule(Vector3 start, Vector3 end, Color color, float radius, float duration, bool depthTest,
                            int32_t divisions, float thickness) {
    WireShapes::Capsule({color, duration, depthTest, thickness}, start, end, radius, divisions);
}

void DebugUtil::DrawCapsule(Vector3 start, Vector3 end, float radius, float duration, bool depthTest, float thickness) {
    DrawCapsule(start, end, Color::White, radius, duration, depthTest, CircleDivisions, thickness);
}

// `position` is the apex and `direction` runs from it to the centre of the base, so its length is
// the height. `angle` is measured from the axis to the side, which is half of the full opening.
void DebugUtil::DrawCone(Vector3 position, Vector3 direction, Color color, float angle, float duration, bool depthTest,
                         int32_t divisions, float thickness) {
    WireShapes::Cone({color, duration, depthTest, thickness}, position, direction, angle, divisions);
}

void DebugUtil::DrawCone(Vector3 position, Vector3 direction, float angle, float duration, bool depthTest,
                         float thickness) {
    DrawCone(position, direction, Color::White, angle, duration, depthTest, CircleDivisions, thickness);
}

void DebugUtil::DrawCone(Vector3 position, Color color, float angle, float duration, bool depthTest, float thickness) {
    DrawCone(position, Direction::Up, color, angle, duration, depthTest, CircleDivisions, thickness);
}

void DebugUtil::DrawCone(Vector3 position, float angle, float duration, bool depthTest, float thickness) {
    // White in second place selects the overload that stands the cone along Direction::Up, with
    // its apex at the bottom.
    DrawCone(position, Color::White, angle, duration, depthTest, thickness);
}

}
