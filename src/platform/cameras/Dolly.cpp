/*
 * Runs a smooth curve through waypoints, converts places on it between units, and moves a cart
 * along it. The curve is Catmull-Rom in the path object's own frame, and PointAt takes it to world
 * space. Conversions by length use a table of summed straight lines, built on first use and
 * emptied by SetWaypoints. At each late update the cart advances in its own units, confines the
 * result to the path, and converts it to a place for its pose.
 */
#include "platform/cameras/Dolly.h"

#include <glm/gtx/spline.hpp>

#include "platform/cameras/CameraOrder.h"

namespace Corvantis {

namespace {

// Also the scale between a place and an index into _distances: place 1.5 is entry 48.
constexpr int32_t SamplesPerSegment = 32;

}

void DollyPath::Describe(TypeBuilder<DollyPath>& type) {
    type.Field("Waypoints", &DollyPath::_waypoints).Field("Looped", &DollyPath::_looped);
}

void DollyPath::SetWaypoints(std::vector<Vector3> waypoints, bool looped) {
    _waypoints = std::move(waypoints);
    _looped = looped;
    // The lengths belong to the old waypoints; an empty table makes Distances() measure again.
    _distances.clear();
}

Vector3 DollyPath::PointAt(float place) const {
    return Host().TransformPoint(LocalPointAt(place));
}

Vector3 DollyPath::DirectionAt(float place) const {
    constexpr float Nearby = 0.01f;
    return Normalized(PointAt(place + Nearby) - PointAt(place - Nearby));
}

float DollyPath::FindClosestPlace(Vector3 point, int32_t stepsPerSegment) const {
    const int32_t steps = std::max(stepsPerSegment, 1);
    float closest = 0, leastDistance = Infinity;
    for (int32_t i = 0; i < SegmentCount() * steps; ++i) {
        const Vector3 start = PointAt(static_cast<float>(i) / steps), end = PointAt(static_cast<float>(i + 1) / steps);
        // Projects the point onto the line. From (0,0,0) to (4,0,0), the point (1,2,0) gives 4 of
        // 16, a share of 0.25.
        const float share = InverseLerp(0, LengthSquared(end - start), Dot(point - start, end - start));
        const float distance = Distance(point, Lerp(start, end, share));
        if (distance >= leastDistance) continue;
        leastDistance = distance;
        closest = (i + share) / steps;
    }
    return closest;
}

float DollyPath::ToUnits(float place, PathUnits units) const {
    if (units == PathUnits::Waypoints) return place;
    if (SegmentCount() == 0) return 0;
    const std::vector<float>& distances = Distances();
    const float sample = place * SamplesPerSegment;
    // Stops one short of the last entry so that index + 1 exists. Three segments make 97 entries;
    // place 3 gives sample 96 but index 95, and the factor of 1 then picks the last entry.
    const int32_t index = Clamp(FloorToInt(sample), 0, SegmentCount() * SamplesPerSegment - 1);
    const float distance = Lerp(distances[index], distances[index + 1], sample - index);
    return units == PathUnits::Distance ? distance : InverseLerp(0, distances.back(), distance);
}

float DollyPath::FromUnits(float value, PathUnits units) const {
    if (units == PathUnits::Waypoints) return value;
    if (SegmentCount() == 0) return 0;
    const std::vector<float>& distances = Distances();
    const float distance = units == PathUnits::Distance ? value : value * distances.back();
    // Leaving the first and last entries out of the search keeps both next[-1] and *next inside
    // the table, even for a distance below 0 or past the end.
    const auto next = std::upper_bound(distances.begin() + 1, distances.end() - 1, distance);
    return (static_cast<float>(next - 1 - distances.begin()) + InverseLerp(next[-1], *next, distance)) /
           SamplesPerSegment;
}

float DollyPath::Confine(float value, PathUnits units) const {
    const float end = ToUnits(static_cast<float>(SegmentCount()), units);
    // A loop of no length has nothing to wrap around, so it is clamped to 0 instead.
    return _looped && end > 0 ? Repeat(value, end) : Clamp(value, 0, end);
}

int32_t DollyPath::SegmentCount() const {
    const auto count = static_cast<int32_t>(_waypoints.size());
    // A loop has one more segment, from the last waypoint back to the first: three waypoints make
    // two segments, or three when looped.
    return count < 2 ? 0 : _looped ? count : count - 1;
}

Vector3 DollyPath::LocalPointAt(float place) const {
    if (SegmentCount() == 0) return _waypoints.empty() ? Vector3() : _waypoints[0];
    const auto count = static_cast<int32_t>(_waypoints.size());
    // An open path goes straight on beyond its ends.
    const auto waypoint = [&](int32_t index) {
        if (!_looped && index < 0) return 2.0f * _waypoints[0] - _waypoints[1];
        if (!_looped && index >= count) return 2.0f * _waypoints[count - 1] - _waypoints[count - 2];
        return _waypoints[(index + count) % count];
    };
    // Distances() calls this method while it fills its table. Confining in Waypoints does not read
    // that table; the other units would.
    place = Confine(place, PathUnits::Waypoints);
    // At the end of an open path the place equals SegmentCount(). Staying in the last segment
    // makes place - i equal 1, which is the last waypoint.
    const int32_t i = std::min(FloorToInt(place), SegmentCount() - 1);
    return glm::catmullRom(waypoint(i - 1), waypoint(i), waypoint(i + 1), waypoint(i + 2), place - i);
}

const std::vector<float>& DollyPath::Distances() const {
    if (!_distances.empty()) return _distances;
    _distances.push_back(0);
    for (int32_t i = 0; i < SegmentCount() * SamplesPerSegment; ++i) {
        const float from = static_cast<float>(i) / SamplesPerSegment,
                    to = static_cast<float>(i + 1) / SamplesPerSegment;
        _distances.push_back(_distances.back() + Distance(LocalPointAt(from), LocalPointAt(to)));
    }
    return _distances;
}

void DollyCart::Describe(TypeBuilder<DollyCart>& type) {
    type.Field("Path", &DollyCart::Path)
        .Field("Units", &DollyCart::Units)
        .Field("Speed", &DollyCart::Speed)
        .Field("Position", &DollyCart::_position)
        .Operation("SetPosition", &DollyCart::SetPosition)
        .Order(CameraOrder::Cart);
}

void DollyCart::SetPosition(float position) {
    _position = Path ? Path->Confine(position, Units) : position;
}

void DollyCart::Awake() {
    _startPosition = _position;
}

void DollyCart::OnEnable() {
    // A cart with a Speed of 0 keeps the position it was last given.
    if (Speed != 0) _position = _startPosition;
}

void DollyCart::LateUpdate() {
    if (!Path) return;
    SetPosition(_position + Speed * Time::Delta());
    const float place = Path->FromUnits(_position, Units);
    Host().SetPose(Path->PointAt(place), LookRotation(Path->DirectionAt(place)));
}

}
