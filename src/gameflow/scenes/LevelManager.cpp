/*
 * Answers which level is being played and how large it is, working out each answer on first
 * request and keeping it.
 */
#include "gameflow/scenes/LevelManager.h"

#include "platform/terrain/Terrain.h"

namespace Corvantis::Levels {

void LevelManager::Describe(TypeBuilder<LevelManager>& type) {
    type.Field("Data", &LevelManager::Data)
        .Field("UseTerrainSize", &LevelManager::UseTerrainSize)
        .Field("ExplicitSize", &LevelManager::ExplicitSize);
}

Ref<Game::Level> LevelManager::Current() {
    // A lookup that finds nothing is not kept, so the next call tries again.
    if (!_current && Data) _current = Game().TryGetLevel(Data->Id);
    return _current;
}

Vector3 LevelManager::Size() {
    // Terrains that appear or change after the first request no longer count.
    if (!_size) _size = ComputeSize();
    return *_size;
}

Vector3 LevelManager::ComputeSize() const {
    if (!UseTerrainSize) return ExplicitSize;
    // Searched for, as others ask for the size while they wake, before any terrain has been enabled.
    std::vector<Ref<Terrain>> terrains = FindComponents<Terrain>();
    std::erase_if(terrains, [](Ref<Terrain> terrain) { return !terrain->IsEnabled() || !terrain->Data; });
    if (terrains.size() == 1) return terrains.front()->Data->Size;

    Bounds world;
    for (const Ref<Terrain> terrain : terrains) {
        // Position and position plus size are opposite corners: two terrains 100 wide, at x 0 and
        // 100, give a width of 200.
        world.Encapsulate(terrain->Host().Position());
        world.Encapsulate(terrain->Host().Position() + terrain->Data->Size);
    }
    return world.Size();
}

}
