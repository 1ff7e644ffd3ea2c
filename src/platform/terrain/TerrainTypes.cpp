/*
 * Registers the terrain, its collider and its data in a single call.
 */
#include "platform/terrain/TerrainTypes.h"

#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"

namespace Corvantis {

void RegisterTerrainTypes() {
    RegisterTypes<Terrain, TerrainCollider, TerrainData>();
}

}
