/*
 * Gives the physics shape the position and the height field of the Terrain on the same object, and
 * returns false when there is no terrain or it has no data.
 */
#include "platform/terrain/TerrainCollider.h"

#include "platform/physics/internal/Shape.h"
#include "platform/terrain/Terrain.h"

namespace Corvantis {

bool TerrainCollider::Fit(Shape& shape) {
    const Ref<Terrain> terrain = GetComponent<Terrain>();
    if (!terrain || !terrain->Data) return false;
    shape.Position = Host().Position();
    shape.SetTerrain(terrain->Data->Heights);
    return true;
}

}
