#pragma once

#include <optional>
#include <span>

#include "platform/math/Vector.h"

/// The uniform Catmull-Rom spline through a list of nodes. An index is 0 at the first node, 1 at the second, and so on;
/// one outside the list throws.
namespace Corvantis::Math::Interpolate {

Vector3 CatmullRom(Vector3 previous, Vector3 start, Vector3 end, Vector3 next, float elapsedTime, float duration);
Vector3 CatmullRom(std::span<const Vector3> nodes, bool loop, float index);
/// Of length 1, measured over a step of `dt`; zero where the spline does not move.
Vector3 CatmullRomTangent(std::span<const Vector3> nodes, bool loop, float index, float dt = 0.01f);

/// Hands out the points along a spline one by one. It borrows the nodes.
class PointSequence {
public:
    PointSequence(std::span<const Vector3> nodes, int slices, bool loop)
        : _nodes(nodes), _stepCount(std::max(slices, 0) + 1), _loop(loop) {}

    /// None after the last point, which a loop never reaches.
    std::optional<Vector3> Next();

private:
    std::span<const Vector3> _nodes;
    int _stepCount;
    bool _loop;
    int _segment = 0;
    int _step = 0;
};

/// The nodes, with `slices` points between each two. Empty for fewer than two nodes.
inline PointSequence NewCatmullRom(std::span<const Vector3> nodes, int slices, bool loop) {
    return {nodes, slices, loop};
}

}
