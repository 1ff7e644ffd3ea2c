#pragma once

#include "platform/math/Scalar.h"
#include "platform/scene/Layer.h"

namespace Corvantis {

/// What can be walked on, and by whom.
struct NavigationSettings {
    /// The layers of the ground and of obstacles. Triggers and the colliders of bodies that physics moves never count.
    LayerMask Mask = LayerMask::Everything();
    float AgentRadius = 0.5f;
    float AgentHeight = 1.5f;
    float MaxSlope = 45;             ///< Degrees.
    float MaxStep = 0.4f;            ///< The highest ledge that can be walked up.
    float LowestGround = -Infinity;  ///< Nothing below this height is walkable: set it to the water's.
    float CellSize = 0.35f;          ///< Smaller finds narrower gaps, and takes longer to bake.
};

}
