/*
 * Evaluates a spline through a list of nodes at an index, as a direction there, or as a sequence
 * of points. All of these go through OnSegment, which picks the four nodes around a segment and
 * passes them to the cubic formula.
 */
#include "framework/math/Interpolate.h"

#include "platform/core/Format.h"

namespace Corvantis::Math::Interpolate {
namespace {

Vector3 OnSegment(std::span<const Vector3> nodes, bool loop, int segment, float elapsedTime, float duration) {
    const int last = static_cast<int>(nodes.size()) - 1;
    // An empty list ends up here too, as its `last` is -1.
    if (segment < 0 || segment > last) throw std::out_of_range(Format("The spline has no node {0}", segment));
    // An open spline repeats its end nodes and a loop wraps around. For segment 2 of four nodes,
    // the open one uses nodes 1, 2, 3, 3 and the loop 1, 2, 3, 0.
    const auto after = [&](int node) { return node < last ? node + 1 : loop ? 0 : last; };
    const int previous = segment > 0 ? segment - 1 : loop ? last : 0;
    return CatmullRom(nodes[previous], nodes[segment], nodes[after(segment)], nodes[after(after(segment))], elapsedTime,
                      duration);
}

}

Vector3 CatmullRom(Vector3 previous, Vector3 start, Vector3 end, Vector3 next, float elapsedTime, float duration) {
    const float u = elapsedTime / duration, u2 = u * u, u3 = u2 * u;
    // The four weights add up to 1. They are 0, 1, 0, 0 at u = 0 and 0, 0, 1, 0 at u = 1, so the
    // curve passes through the nodes.
    return previous * (u2 - 0.5f * u3 - 0.5f * u) + start * (1.5f * u3 - 2.5f * u2 + 1) +
           end * (2 * u2 - 1.5f * u3 + 0.5f * u) + next * (0.5f * u3 - 0.5f * u2);
}

Vector3 CatmullRom(std::span<const Vector3> nodes, bool loop, float index) {
    return OnSegment(nodes, loop, FloorToInt(index), index - std::floor(index), 1);
}

Vector3 CatmullRomTangent(std::span<const Vector3> nodes, bool loop, float index, float dt) {
    // The step is added to the time within the segment, not to the index, so it cannot run past
    // the last node and throw.
    const Vector3 ahead = OnSegment(nodes, loop, FloorToInt(index), index - std::floor(index) + dt, 1);
    return Normalized(ahead - CatmullRom(nodes, loop, index));
}

std::optional<Vector3> PointSequence::Next() {
    const int count = static_cast<int>(_nodes.size());
    if (count < 2 || (!_loop && _segment == count - 1)) return std::nullopt;
    const Vector3 point = OnSegment(_nodes, _loop, _segment, static_cast<float>(_step), static_cast<float>(_stepCount));
    // Only the first segment starts at step 0; later ones start at 1, since their start was the
    // previous end. Three open nodes with one slice give steps 0, 1, 2 and then 1, 2: five points.
    if (_step++ == _stepCount) {
        _step = 1;
        _segment = (_segment + 1) % count;
    }
    return point;
}

}
