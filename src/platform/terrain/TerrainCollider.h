#pragma once

#include "platform/physics/Collider.h"

namespace Corvantis {

/// Makes the Terrain on its object solid. Whatever has sunk into it is lifted out.
class TerrainCollider : public Collider {
private:
    bool Fit(Shape& shape) override;
};

}
