#pragma once

#include "platform/scene/Component.h"

namespace Corvantis {

/// Ways to say where on a path something is.
enum class PathUnits {
    Waypoints,   ///< 1.5 is midway between the second and the third.
    Distance,    ///< In the path's own units of length.
    Normalized,  ///< 0..1 by length.
};

/// A smooth curve through waypoints. Places on it are in PathUnits::Waypoints unless said otherwise.
class DollyPath : public Component {
public:
    static void Describe(TypeBuilder<DollyPath>& type);

    /// In the object's own frame.
    void SetWaypoints(std::vector<Vector3> waypoints, bool looped = false);

    /// In world space.
    Vector3 PointAt(float place) const;
    Vector3 DirectionAt(float place) const;
    /// Takes each stretch between two waypoints as that many straight lines.
    float FindClosestPlace(Vector3 point, int32_t stepsPerSegment) const;

    float ToUnits(float place, PathUnits units) const;
    float FromUnits(float value, PathUnits units) const;
    /// Wraps around a loop, and otherwise clamps to the ends.
    float Confine(float value, PathUnits units) const;

private:
    int32_t SegmentCount() const;
    Vector3 LocalPointAt(float place) const;
    const std::vector<float>& Distances() const;

    std::vector<Vector3> _waypoints;
    bool _looped = false;
    mutable std::vector<float> _distances;  ///< From the start, at even steps of the place. Measured on first use.
};

/// Keeps its object on a path, facing along it.
class DollyCart : public Component {
public:
    Ref<DollyPath> Path;
    PathUnits Units = PathUnits::Distance;
    float Speed = 0;  ///< Units a second of game time. A moving cart starts its trip afresh whenever it is enabled.

    static void Describe(TypeBuilder<DollyCart>& type);

    /// In its units, and always on the path.
    float Position() const { return _position; }
    void SetPosition(float position);

private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    float _position = 0;
    float _startPosition = 0;
};

}
