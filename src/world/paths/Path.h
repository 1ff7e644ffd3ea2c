#pragma once

#include "framework/math/Interpolate.h"
#include "platform/math/Color.h"
#include "world/generators/Generator.h"

namespace Corvantis::Paths {

class PathGenerator;

/// How many points of a spline's sequence reach its end, or once round a closed one back to its start.
int32_t SampledPointCount(int32_t nodeCount, bool closed, int32_t resolution);

/// A smooth line through control points, in the object's own space. A place along it is an index in control points:
/// 0 at the first, 1 at the second, and a fraction between them on the spline.
class Path : public Generators::Generator {
public:
    static constexpr int32_t DefaultResolution = 5;

    int32_t Resolution = DefaultResolution;  ///< Points between two control points when it is walked as a sequence.
    bool Closed = false;                     ///< It runs on from the last control point to the first.
    // For authoring tools.
    bool AutoClose = false;
    float AutoCloseDistance = 5;
    bool AutoRegenerate = true;
    bool CanEditControlPoints = true;
    bool SnapToGrid = false;
    float GridSize = 1;
    bool SnapYToZero = false;
    Color PathColor = Color::White;
    bool ShowPath = true;
    bool ShowControlPoints = true;
    bool ShowTangents = false;
    bool ShowNormals = false;

    std::vector<Vector3> Points;
    std::vector<Ref<PathGenerator>> Generators;

    static void Describe(TypeBuilder<Path>& type);

    bool HasPoints() const { return !Points.empty(); }
    int32_t GetControlPointCount() const { return static_cast<int32_t>(Points.size()); }
    /// Throws for one that it lacks.
    Vector3 GetControlPoint(int32_t index) const { return Points.at(index); }
    const std::vector<Vector3>& GetControlPoints() const { return Points; }

    /// 0 at the first control point and 1 at the last; 0 with fewer than two.
    float GetUnclampedFractionAt(float index) const;
    float GetFractionAt(float index) const { return Clamp01(GetUnclampedFractionAt(index)); }

    /// These throw for an index beyond the control points, like the spline itself.
    Vector3 GetLocalPositionAt(float index) const;
    Vector3 GetWorldPositionAt(float index) const { return Host().TransformPoint(GetLocalPositionAt(index)); }
    /// Of length 1, in the path's space.
    Vector3 GetTangentAt(float index) const;
    Vector3 GetUpAt(float) const { return Direction::Up; }
    Vector3 GetNormalAt(float index) const { return Cross(GetUpAt(index), GetTangentAt(index)); }

    /// The local points of the spline with `resolution` between each two control points. Round a closed path it
    /// never ends. It borrows the control points.
    Math::Interpolate::PointSequence GetEnumerator(int32_t resolution) const;
    Math::Interpolate::PointSequence GetEnumerator() const { return GetEnumerator(Resolution); }

    /// The length through the points of the sequence.
    float ComputeDistance() const;

    /// -1, with the largest float, without control points.
    int32_t GetClosestControlPointTo(Vector3 position, float& distance) const;
    int32_t GetClosestControlPointToLocal(Vector3 position, float& distance) const;

    /// The nearest point of the spline within a segment of the nearest control point, looked for in steps of
    /// 1 / `resolution`. Throws without control points.
    Vector3 GetClosestPointTo(Vector3 position, float& index, float& distance, int32_t resolution) const;
    Vector3 GetClosestLocalPointTo(Vector3 position, float& index, float& distance, int32_t resolution) const;

    /// The length from `from` to the last step of 1 / `resolution` that does not pass `to` (or the last control point).
    float GetDistanceBetween(float from, float to, int32_t resolution) const;
};

}
