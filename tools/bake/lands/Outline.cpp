/*
 * Turns a few points into a curve of short straight pieces, and measures against those pieces from
 * then on. Positions along the line are counted in the given points, by dividing a piece's number
 * by the pieces per span.
 */
#include "bake/lands/Outline.h"

#include <stdexcept>

#include "framework/math/Interpolate.h"

namespace Corvantis::Bake {

Outline::Outline(std::span<const Vector2> points, bool closed) {
    if (points.empty()) throw std::runtime_error("a shape, chain or trail has no points");
    std::vector<Vector3> nodes;
    for (const Vector2& point : points) nodes.push_back(OnGround(point));

    // A closed line has one more span, back to its start: 4 points give 24 pieces and 25 corners.
    // A single open point has no span, and becomes one piece of no length.
    const size_t spans = closed ? nodes.size() : nodes.size() - 1;
    _corners.push_back(points.front());
    for (size_t piece = 1; piece < spans * PiecesPerSpan; ++piece) {
        const Vector3 corner = Math::Interpolate::CatmullRom(nodes, closed, static_cast<float>(piece) / PiecesPerSpan);
        _corners.emplace_back(corner.x, corner.z);
    }
    _corners.push_back(closed ? points.front() : points.back());
}

// Halfway along the second span, piece 9 gives index 1.5. On a closed line the index runs past the
// last point, up to their number. The floor of 1e-6 allows for pieces of no length.
Outline::Nearest Outline::NearestTo(Vector2 point) const {
    float nearestSquared = Infinity, piece = 0;
    for (size_t i = 0; i + 1 < _corners.size(); ++i) {
        const Vector2 along = _corners[i + 1] - _corners[i], toPoint = point - _corners[i];
        const float share = Clamp01(Dot(toPoint, along) / std::max(LengthSquared(along), 1e-6f));
        const float squared = LengthSquared(toPoint - along * share);
        if (squared >= nearestSquared) continue;
        nearestSquared = squared;
        piece = static_cast<float>(i) + share;
    }
    return {std::sqrt(nearestSquared), piece / PiecesPerSpan};
}

// Counts the pieces that a ray towards +x crosses; an odd number means inside. The first test also
// rules out level pieces, which would divide by zero. It needs a closed line.
bool Outline::Encloses(Vector2 point) const {
    bool inside = false;
    for (size_t i = 0; i + 1 < _corners.size(); ++i) {
        const Vector2 a = _corners[i], b = _corners[i + 1];
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

// Creeps along the line and drops a point when the straight distance from the last one reaches the
// step, give or take half a creep. A remainder shorter than the step gets no point, so the line's
// end may be left out.
std::vector<Vector2> Outline::Paced(float step) const {
    constexpr float Creep = 0.01f;
    if (!(step > Creep)) throw std::runtime_error("a section is too short");
    std::vector<Vector2> paces{_corners.front()};
    Vector2 at = _corners.front();
    for (const Vector2& corner : _corners) {
        while (at != corner) {
            at = MoveTowards(at, corner, Creep);
            if (Distance(at, paces.back()) > step - Creep / 2) paces.push_back(at);
        }
    }
    return paces;
}

}
