/*
 * Evaluates a spline through control points and answers questions of place and length by sampling
 * it. The points are local: the searches that take a world position convert it first and then call
 * their local counterparts. Length comes either from the point sequence at the path's own
 * Resolution, or from stepping an index between two places, with a step that the caller picks.
 */
#include "world/paths/Path.h"

#include "platform/core/Format.h"
#include "world/paths/PathGenerators.h"

namespace Corvantis::Paths {

namespace Interpolate = Math::Interpolate;

namespace {

float StepFor(int32_t resolution) {
    // Here a resolution of 10 means 10 steps of 0.1 between control points, while
    // SampledPointCount takes it as 10 points in between, which makes 11 chords. Anything below 1
    // becomes 1, so this never divides by zero.
    return 1.0f / static_cast<float>(std::max(1, resolution));
}

/// Whole steps from `from` that do not pass `to`, forgiving the rounding of a step that lands on it.
int32_t StepsWithin(float from, float to, float step) {
    // From 0 to 2 in steps of 0.1 the quotient may come out as 19.99999; the small addition makes
    // that 20.
    return FloorToInt((to - from) / step + 1e-4f);
}

}

int32_t SampledPointCount(int32_t nodeCount, bool closed, int32_t resolution) {
    if (nodeCount < 2) return 0;
    // Each stretch brings its points in between and its end, and the leading 1 is the start: 4
    // nodes at resolution 5 give 1 + 3 * 6 = 19 when open and 1 + 4 * 6 = 25 when closed.
    return 1 + (closed ? nodeCount : nodeCount - 1) * (std::max(resolution, 0) + 1);
}

void Path::Describe(TypeBuilder<Path>& type) {
    type.Base<Generator>()
        .Field("Resolution", &Path::Resolution)
        .Field("Closed", &Path::Closed)
        .Field("AutoClose", &Path::AutoClose)
        .Field("AutoCloseDistance", &Path::AutoCloseDistance)
        .Field("AutoRegenerate", &Path::AutoRegenerate)
        .Field("CanEditControlPoints", &Path::CanEditControlPoints)
        .Field("SnapToGrid", &Path::SnapToGrid)
        .Field("GridSize", &Path::GridSize)
        .Field("SnapYToZero", &Path::SnapYToZero)
        .Field("PathColor", &Path::PathColor)
        .Field("ShowPath", &Path::ShowPath)
        .Field("ShowControlPoints", &Path::ShowControlPoints)
        .Field("ShowTangents", &Path::ShowTangents)
        .Field("ShowNormals", &Path::ShowNormals)
        .Field("Points", &Path::Points)
        .Field("Generators", &Path::Generators)
        .Property("HasPoints", &Path::HasPoints)
        .Property("ControlPointCount", &Path::GetControlPointCount);
}

float Path::GetUnclampedFractionAt(float index) const {
    const int32_t count = GetControlPointCount();
    return count > 1 ? index / static_cast<float>(count - 1) : 0;
}

Vector3 Path::GetLocalPositionAt(float index) const {
    return Interpolate::CatmullRom(Points, Closed, index);
}

Vector3 Path::GetTangentAt(float index) const {
    return Interpolate::CatmullRomTangent(Points, Closed, index, 0.01f);
}

Interpolate::PointSequence Path::GetEnumerator(int32_t resolution) const {
    return Interpolate::NewCatmullRom(Points, resolution, Closed);
}

float Path::ComputeDistance() const {
    // Counted rather than stopped where the start comes round again: a closed path may pass its start on the way,
    // and rounding may keep it from ever meeting it exactly.
    Interpolate::PointSequence points = GetEnumerator();
    const int32_t count = SampledPointCount(GetControlPointCount(), Closed, Resolution);
    // Fewer than two control points have no length, and leaving here keeps the first point below
    // from being read.
    if (count == 0) return 0;
    Vector3 previous = *points.Next();
    float sum = 0;
    for (int32_t i = 1; i < count; ++i) {
        const Vector3 point = *points.Next();
        sum += Distance(previous, point);
        previous = point;
    }
    return sum;
}

int32_t Path::GetClosestControlPointTo(Vector3 position, float& distance) const {
    return GetClosestControlPointToLocal(Host().InverseTransformPoint(position), distance);
}

int32_t Path::GetClosestControlPointToLocal(Vector3 position, float& distance) const {
    distance = std::numeric_limits<float>::max();
    int32_t closest = -1;
    for (int32_t i = 0; i < GetControlPointCount(); ++i) {
        // The first always counts, so that a position too far off or not a number at all still has an answer.
        const float d = Distance(Points[i], position);
        if (i == 0 || d < distance) {
            distance = d;
            closest = i;
        }
    }
    return closest;
}

Vector3 Path::GetClosestPointTo(Vector3 position, float& index, float& distance, int32_t resolution) const {
    // The distance stays in the path's space, so on a scaled object it differs from the distance
    // in the world.
    const Vector3 local = GetClosestLocalPointTo(Host().InverseTransformPoint(position), index, distance, resolution);
    return Host().TransformPoint(local);
}

Vector3 Path::GetClosestLocalPointTo(Vector3 position, float& index, float& distance, int32_t resolution) const {
    if (!HasPoints()) throw std::logic_error(Format("The path of {0} has no points", Host().Name()));
    float controlDistance = 0;
    const int32_t closest = GetClosestControlPointToLocal(position, controlDistance);
    Vector3 best = Points[closest];
    // The control point is the first candidate, and a sample replaces it only by being strictly
    // nearer, so a position that is not a number keeps it.
    float bestIndex = static_cast<float>(closest), bestSquared = controlDistance * controlDistance;

    const float step = StepFor(resolution);
    // Looks one stretch to each side, cut off at the ends. Nearest to index 2 of 5 points with
    // resolution 10, it tries 21 places from 1 to 3; nearest to index 0, it tries 11 places from 0
    // to 1.
    const float from = static_cast<float>(std::max(closest - 1, 0));
    const float to = static_cast<float>(std::min(closest + 1, GetControlPointCount() - 1));
    const int32_t steps = StepsWithin(from, to, step);
    for (int32_t i = 0; i <= steps; ++i) {
        const float t = std::min(from + static_cast<float>(i) * step, to);
        const Vector3 point = GetLocalPositionAt(t);
        const float squared = LengthSquared(point - position);
        if (squared < bestSquared) {
            best = point;
            bestIndex = t;
            bestSquared = squared;
        }
    }
    index = bestIndex;
    distance = std::sqrt(bestSquared);
    return best;
}

float Path::GetDistanceBetween(float from, float to, int32_t resolution) const {
    from = std::max(from, 0.0f);
    to = std::min(to, static_cast<float>(GetControlPointCount() - 1));
    const float step = StepFor(resolution);
    // Also the answer for indices that are not numbers.
    if (!(to >= from + step)) return 0;
    Vector3 previous = GetLocalPositionAt(from);
    float sum = 0;
    // From 0.5 to 1.25 in steps of 0.1 this walks 7 steps and stops at 1.2; the remainder is left
    // out.
    const int32_t steps = StepsWithin(from, to, step);
    for (int32_t i = 1; i <= steps; ++i) {
        // The last step may land a rounding past the end, where the spline throws, so it is held
        // to the end.
        const Vector3 point = GetLocalPositionAt(std::min(from + static_cast<float>(i) * step, to));
        sum += Distance(previous, point);
        previous = point;
    }
    return sum;
}

}
