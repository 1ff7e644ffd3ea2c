/*
 * Breaks wire shapes into straight lines and sends them through Pen::Line, which chooses between a
 * gizmo event and a timed line. Circles, cylinders, cones and capsules start from a Frame, whose
 * vectors already have the radius as their length, and Turned finds the points of an arc between
 * two of them. Larger shapes reuse smaller ones, Arrow3d through Cone and Cone through Circle, so
 * a change to Circle shows in all of these.
 */
#include "framework/debugging/WireShapes.h"

#include "framework/debugging/DebugLineRenderer.h"
#include "framework/debugging/DebugUtil.h"
#include "platform/math/Quaternion.h"
#include "platform/render/DiagnosticLines.h"

namespace Corvantis::Debugging {

Pen Pen::Visible() const {
    Pen pen = *this;
    if (Color == Color::Clear) pen.Color = Color::White;
    return pen;
}

void Pen::Line(Vector3 start, Vector3 end) const {
    DiagnosticLines& lines = Service<DiagnosticLines>();
    if (IsGizmo) {
        lines.GizmoLineDrawn.Raise({start, end, Color});
    } else {
        // A timed line goes two ways, to the listeners of this event and to DebugLineRenderer;
        // Thickness is passed to the renderer alone.
        lines.TimedLineDrawn.Raise({start, end, Color, Duration, DepthTest});
        DebugLineRenderer::DrawLine(start, end, Color, Duration, false, Thickness);
    }
}

namespace WireShapes {
namespace {

/// Three perpendicular vectors of one length; all zero for an axis without a direction.
struct Frame {
    Vector3 Axis, Front, Side;

    Frame(Vector3 axis, float length) {
        const Vector3 along = Normalized(axis);
        // The helper vector must not be parallel to the axis, or the cross product is zero. Axis
        // (0, 1, 0) has x = 0 and takes Right; axis (1, 0, 0) has x = 1 and takes Up.
        const Vector3 front = Normalized(Cross(std::abs(along.x) < 0.9f ? Direction::Right : Direction::Up, along));
        Axis = along * length;
        Front = front * length;
        Side = Cross(along, front) * length;
    }

    std::array<Vector3, 4> Spokes() const { return {Side, -Side, Front, -Front}; }
};

/// Turns a vector towards a perpendicular one of the same length.
Vector3 Turned(Vector3 from, Vector3 towards, float degrees) {
    return from * std::cos(degrees * DegreesToRadians) + towards * std::sin(degrees * DegreesToRadians);
}

void SideLines(const Pen& pen, const Frame& frame, Vector3 start, Vector3 end) {
    for (const Vector3& spoke : frame.Spokes()) pen.Line(start + spoke, end + spoke);
}

}

void ArrowHead(const Pen& pen, Vector3 position, Vector3 direction, float length, float angle) {
    if (Length(direction) < DebugUtil::ArrowMinLengthThreshold) return;
    // The cap keeps the head from being longer than the arrow.
    const Vector3 barb = Direction::Forward * std::min(length, Length(direction));
    for (const float turn : {180 + angle, 180 - angle}) {
        // AngleAxis acts first, on the forward vector, and LookRotation then swings the result
        // onto the arrow. An angle of 20 gives turns of 200 and 160 degrees, so both strokes run
        // back from the tip.
        pen.Ray(position + direction, LookRotation(direction) * AngleAxis(turn, Direction::Up) * barb);
    }
}

void Point(const Pen& pen, Vector3 position, float scale) {
    for (const Vector3& axis : {Direction::Up, Direction::Right, Direction::Forward}) {
        pen.Ray(position + axis * (scale / 2), -axis * scale);
    }
}

void Box(const Pen& pen, const Bounds& bounds) {
    static constexpr Vector3 Edges[][2] = {
        {{1, 1, 1}, {-1, 1, 1}},   {{1, 1, 1}, {1, 1, -1}},   {{-1, 1, 1}, {-1, 1, -1}},   {{1, 1, -1}, {-1, 1, -1}},
        {{1, 1, 1}, {1, -1, 1}},   {{1, 1, -1}, {1, -1, -1}}, {{-1, 1, 1}, {-1, -1, 1}},   {{-1, 1, -1}, {-1, -1, -1}},
        {{1, -1, 1}, {-1, -1, 1}}, {{1, -1, 1}, {1, -1, -1}}, {{-1, -1, 1}, {-1, -1, -1}}, {{-1, -1, -1}, {1, -1, -1}}};
    // Signs times Extents give a corner: with extents (1, 2, 3), {1, -1, 1} lies at (1, -2, 3)
    // from the centre.
    for (const auto& [from, to] : Edges) {
        pen.Line(bounds.Center + from * bounds.Extents, bounds.Center + to * bounds.Extents);
    }
}

void LocalCube(const Pen& pen, const Matrix4& space, Vector3 size, Vector3 center) {
    static constexpr Vector2 Ring[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const auto corner = [&](size_t index, float y) {
        // The remainder closes the ring, as index 4 is corner 0 again.
        const Vector2 ring = Ring[index % 4];
        return Vector3(space * Vector4(center + Vector3(ring.x, y, ring.y) * size * 0.5f, 1));
    };
    for (const float y : {-1.0f, 1.0f}) {
        for (size_t i = 0; i < 4; ++i) pen.Line(corner(i, y), corner(i + 1, y));
    }
    for (size_t i = 0; i < 4; ++i) pen.Line(corner(i, -1), corner(i, 1));
}

void Circle(const Pen& pen, Vector3 center, Vector3 up, float radius, int32_t divisions) {
    // A gizmo with a zero up vector gets a level circle. With a timed pen the frame is then all
    // zero, and the chords shrink to the centre.
    const Frame frame(pen.IsGizmo && up == Vector3(0) ? Direction::Up : up, radius);
    const auto point = [&](int32_t i) { return center + Turned(frame.Side, frame.Front, 360.0f * i / divisions); };
    // Four divisions give points at 0, 90, 180, 270 and 360 degrees. With zero or fewer the loop
    // does not run, so nothing is divided by 0.
    for (int32_t i = 0; i < divisions; ++i) pen.Visible().Line(point(i), point(i + 1));
}

void Sphere(const Pen& pen, Vector3 center, float radius) {
    using namespace Direction;
    for (float angle = 0; angle < 360; angle += 10) {
        for (const auto& [from, towards] : {std::pair(Forward, Up), std::pair(Right, Forward), std::pair(Right, Up)}) {
            pen.Line(center + Turned(from, towards, angle) * radius,
                     center + Turned(from, towards, angle + 10) * radius);
        }
    }
}

void Cylinder(const Pen& pen, Vector3 start, Vector3 end, float radius, int32_t divisions) {
    const Frame frame(end - start, radius);
    Circle(pen, start, frame.Axis, radius, divisions);
    Circle(pen, end, -frame.Axis, radius, divisions);
    Circle(pen, (start + end) * 0.5f, frame.Axis, radius, divisions);
    SideLines(pen, frame, start, end);
    for (const Vector3& cap : {start, end}) {
        for (const Vector3& spoke : {frame.Side, frame.Front}) pen.Line(cap - spoke, cap + spoke);
    }
}

void Cone(const Pen& pen, Vector3 apex, Vector3 axis, float angle, int32_t divisions) {
    if (angle >= 90) return;
    // The tangent turns height into base radius: length 2 at 45 degrees gives 2. A negative angle
    // counts as 0, which puts the sides on the axis.
    const float radius = Length(axis) * std::tan(std::max(angle, 0.0f) * DegreesToRadians);
    const Frame base(axis, radius);
    for (const Vector3& spoke : {base.Front, -base.Front, base.Side, -base.Side}) pen.Ray(apex, axis + spoke);
    Circle(pen, apex + axis, axis, radius, divisions);
    Circle(pen, apex + axis * 0.5f, axis, radius / 2, divisions);
}

void Arrow3d(const Pen& pen, Vector3 position, Vector3 direction, int32_t divisions) {
    pen.Ray(position, direction);
    // The cone has its apex at the tip and opens backwards over a third of the arrow: for a length
    // of 3 it is about 1 long, with a radius of about 0.27.
    Cone(pen, position + direction, direction * -0.333f, 15, divisions);
}

void Capsule(const Pen& pen, Vector3 start, Vector3 end, float radius, int32_t divisions) {
    constexpr int32_t ArcSegments = 25;
    const Frame frame(end - start, radius);
    const Vector3 middle = (start + end) * 0.5f;
    // From y = 0 to y = 4 with radius 1, reach is 1 and the sphere centres sit at y = 1 and y = 3.
    // When the ends are closer than two radii, the clamp puts both centres on the middle and the
    // shape becomes a sphere.
    const Vector3 reach = Normalized(end - start) * std::max(0.0f, Distance(start, end) / 2 - radius);
    const Vector3 bottom = middle - reach, top = middle + reach;

    Circle(pen, bottom, frame.Axis, radius, divisions);
    Circle(pen, top, -frame.Axis, radius, divisions);
    SideLines(pen, frame, bottom, top);
    // Each step covers 90 / 25 = 3.6 degrees, from the spoke at the first step to the pole at the
    // last.
    for (int32_t i = 1; i <= ArcSegments; ++i) {
        for (const auto& [center, pole] : {std::pair(bottom, -frame.Axis), std::pair(top, frame.Axis)}) {
            for (const Vector3& spoke : frame.Spokes()) {
                pen.Line(center + Turned(spoke, pole, 90.0f * i / ArcSegments),
                         center + Turned(spoke, pole, 90.0f * (i - 1) / ArcSegments));
            }
        }
    }
}

}

}
