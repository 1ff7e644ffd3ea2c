#pragma once

#include "platform/math/Color.h"
#include "platform/math/Geometry.h"

namespace Corvantis::Debugging {

/// Where the lines of a shape go, and how they look.
struct Pen {
    Corvantis::Color Color = Corvantis::Color::White;
    float Duration = 0;  ///< Seconds of game time.
    bool DepthTest = true;
    float Thickness = 1;   ///< Pixels.
    bool IsGizmo = false;  ///< Gizmo lines have a colour and nothing else.

    static Pen ForGizmo(Corvantis::Color color) { return {.Color = color, .IsGizmo = true}; }

    /// White in place of the zero colour.
    Pen Visible() const;

    void Line(Vector3 start, Vector3 end) const;
    void Ray(Vector3 start, Vector3 direction) const { Line(start, start + direction); }
};

/// The geometry that timed lines and gizmos share. Angles are degrees; `divisions` is the number of chords to a circle.
namespace WireShapes {

void ArrowHead(const Pen& pen, Vector3 position, Vector3 direction, float length, float angle);
void Point(const Pen& pen, Vector3 position, float scale);
void Box(const Pen& pen, const Bounds& bounds);
void LocalCube(const Pen& pen, const Matrix4& space, Vector3 size, Vector3 center);
void Circle(const Pen& pen, Vector3 center, Vector3 up, float radius, int32_t divisions);
void Sphere(const Pen& pen, Vector3 center, float radius);
void Cylinder(const Pen& pen, Vector3 start, Vector3 end, float radius, int32_t divisions);
/// Nothing for an angle of 90 or more, which never meets the base.
void Cone(const Pen& pen, Vector3 apex, Vector3 axis, float angle, int32_t divisions);
void Arrow3d(const Pen& pen, Vector3 position, Vector3 direction, int32_t divisions);
void Capsule(const Pen& pen, Vector3 start, Vector3 end, float radius, int32_t divisions);

}

}
