#pragma once

namespace Corvantis {

/// How the values of two surfaces make one. Where they ask for different ways, the later one here is used.
enum class SurfaceCombine { Average, Minimum, Multiply, Maximum };

struct Surface {
    float DynamicFriction = 0.6f;  ///< While sliding.
    float StaticFriction = 0.6f;
    float Bounciness = 0;  ///< The share of its speed that an impact gives back.
    SurfaceCombine FrictionCombine = SurfaceCombine::Average;
    SurfaceCombine BounceCombine = SurfaceCombine::Average;

    bool operator==(const Surface&) const = default;
};

}
