/*
 * Carries one seed down a tree of generators and takes the results away again. A group seeds its
 * own stream, then hands its collected generators the next integers of that stream along with the
 * grid and cell, so one seed at the top fixes those below. Removal, object counts and circle
 * searches follow the same list. An object also keeps its seed in a field, and reaches its saved
 * placement through the placer above it.
 */
#include "world/procedural/Procedural.h"

#include "framework/extensions/ObjectExtensions.h"
#include "world/procedural/ProceduralGrid.h"
#include "world/procedural/ProceduralPlacer.h"

namespace Corvantis::Procedural {

void Procedural::Describe(TypeBuilder<Procedural>& type) {
    type.Property("Generated", &Procedural::Generated)
        .Property("GeneratedObjectCount", &Procedural::GeneratedObjectCount)
        .Operation("Regenerate", &Procedural::Regenerate)
        .Operation("Degenerate", &Procedural::Degenerate);
}

// Only a hit is cached: while neither the parents nor the container yields a grid, each call
// searches again.
Ref<ProceduralGrid> Procedural::Grid() {
    if (_grid) return _grid;
    _grid = GetComponentInParent<ProceduralGrid>(Search::IncludeInactive);
    if (!_grid) {
        if (const Ref<ProceduralCellContainer> container = Container()) _grid = container->Grid;
    }
    return _grid;
}

Ref<ProceduralCell> Procedural::Cell() {
    if (!_cell) _cell = GetComponentInParent<ProceduralCell>(Search::IncludeInactive);
    return _cell;
}

Ref<ProceduralCellContainer> Procedural::Container() {
    if (!_container) _container = GetComponentInParent<ProceduralCellContainer>(Search::IncludeInactive);
    return _container;
}

void Procedural::Generate(int32_t seed, [[maybe_unused]] bool place) {
    PopulateRandomSeed(seed);
    _generated = true;
}

void Procedural::Regenerate() {
    if (!Generated()) return;
    Degenerate();
    // One that has objects but was never seeded has no seed to repeat.
    if (Random) Generate(Random->Seed(), true);
}

// Keeps an existing stream and only reseeds it, so one that was assigned to `Random` beforehand
// stays in use; the xorshift is just the default.
void Procedural::PopulateRandomSeed(int32_t seed) {
    if (Random) {
        Random->SetSeed(seed);
    } else {
        Random = std::make_unique<Math::Random::RandomXorShift>(seed);
    }
}

// A list with entries is kept, so a generator attached later is missed until PopulateGenerators
// runs.
const std::vector<Ref<Procedural>>& ProceduralGroup::Generators() {
    if (!_generators || _generators->empty()) PopulateGenerators();
    return *_generators;
}

void ProceduralGroup::PopulateGenerators() {
    // One list serves every group for the search.
    static std::vector<Ref<Procedural>> found;
    TransformExtensions::GetComponentsInDirectChildren(Host(), found, true);
    // The search covers this object as well, and a group left in its own list would call itself
    // without end.
    std::erase(found, Ref<Procedural>(this));
    // Copied, because the next group's search uses the same static vector.
    _generators = found;
}

int32_t ProceduralGroup::GeneratedObjectCount() {
    int32_t count = Procedural::GeneratedObjectCount();
    for (const Ref<Procedural>& generator : Generators()) {
        if (generator) count += generator->GeneratedObjectCount();
    }
    return count;
}

void ProceduralGroup::Generate(int32_t seed, bool place) {
    // Must come first: it creates or reseeds `Random`, which the loop draws from.
    Procedural::Generate(seed, place);
    for (const Ref<Procedural>& generator : Generators()) {
        generator->SetGrid(Grid());
        generator->SetCell(Cell());
        // Drawn once per generator in list order, so a new one at the front shifts the rest: the
        // old first then gets the second integer and builds different content.
        generator->Generate(Random->NextInteger(), place);
    }
}

void ProceduralGroup::Degenerate() {
    Procedural::Degenerate();
    for (const Ref<Procedural>& generator : Generators()) {
        if (generator) generator->Degenerate();
    }
}

int32_t ProceduralGroup::AddObjectsInCircle(Vector3 position, float radius, std::vector<Ref<ProceduralObject>>& results,
                                            std::string_view placerId) {
    const size_t before = results.size();
    for (const Ref<Procedural>& generator : Generators()) {
        if (generator) generator->AddObjectsInCircle(position, radius, results, placerId);
    }
    return static_cast<int32_t>(results.size() - before);
}

void ProceduralGroup::SetGridValue(Ref<ProceduralGrid> value) {
    Procedural::SetGridValue(value);
    if (!_generators) return;
    for (const Ref<Procedural>& generator : *_generators) {
        if (generator) generator->SetGrid(value);
    }
}

void ProceduralGroup::SetCellValue(Ref<ProceduralCell> value) {
    Procedural::SetCellValue(value);
    if (!_generators) return;
    for (const Ref<Procedural>& generator : *_generators) {
        if (generator) generator->SetCell(value);
    }
}

void ProceduralObject::Describe(TypeBuilder<ProceduralObject>& type) {
    type.Base<ProceduralGroup>()
        .Field("Seed", &ProceduralObject::Seed)
        .Operation("Generate", [](ProceduralObject& self) { self.Generate(); })
        .Operation("Randomize", [](ProceduralObject& self) { self.Randomize(); })
        .Operation("SavePlacementData", &ProceduralObject::SavePlacementData);
}

Ref<ProceduralPlacer> ProceduralObject::Placer() {
    if (!_placer) PopulatePlacer();
    return _placer;
}

void ProceduralObject::PopulatePlacer() {
    _placer = GetComponentInParent<ProceduralPlacer>(Search::IncludeInactive);
}

void ProceduralObject::Generate(int32_t seed, bool place) {
    Seed = seed;
    ProceduralGroup::Generate(seed, place);
}

// Works from `Seed` and not from the stream, so a value just set by Randomize takes effect here.
void ProceduralObject::Regenerate() {
    if (Generated()) Degenerate();
    Generate(Seed, true);
}

void ProceduralObject::Randomize(bool regenerate) {
    Seed = Math::Random::RandomUtil::Global.Range(INT32_MIN, INT32_MAX);
    if (regenerate) Regenerate();
}

// Null without a placer, or when the placer has no placements to give; `create` is passed to both
// lookups.
ProceduralPlacement* ProceduralObject::TryGetPlacement(bool create) {
    const Ref<ProceduralPlacer> placer = Placer();
    if (!placer) return nullptr;
    ProceduralPlacements* placements = placer->TryGetPlacements(create);
    return placements ? placements->TryGetPlacementFor(this, create) : nullptr;
}

void ProceduralObject::SavePlacementData() {
    if (ProceduralPlacement* placement = TryGetPlacement(true)) {
        placement->Position = Host().Position();
        placement->Seed = Seed;
    }
}

bool ProceduralObject::MoveToCell(Ref<ProceduralCell> targetCell) {
    const Ref<ProceduralPlacer> placer = Placer();
    return placer && placer->MoveObjectToCell(this, targetCell);
}

}
