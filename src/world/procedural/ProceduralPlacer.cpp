/*
 * Fills a cell with copies of templates, from the stored placements if the cell's data has an
 * entry for this placer's id, and otherwise by drawing from a seeded stream. Both ways end in
 * GeneratePlacedObject, which links the copy to its grid, cell and placer, generates it and lists
 * it as placed. Degenerate undoes this, and Save turns the present objects back into stored
 * placements. Ownership is recorded in the placed list, in the object's own links and in the
 * stored entry's instance, so a method that changes one must keep the others in step.
 */
#include "world/procedural/ProceduralPlacer.h"

#include "framework/extensions/ListExtensions.h"
#include "framework/pools/ObjectPool.h"
#include "framework/pools/ObjectUtil.h"
#include "world/ground/GroundUtil.h"
#include "world/procedural/ProceduralGrid.h"

namespace Corvantis::Procedural {

namespace {

bool Playing() {
    return Service<Application>().IsPlaying;
}

}

void ProceduralPlacer::Describe(TypeBuilder<ProceduralPlacer>& type) {
    type.Base<Procedural>()
        .Field("Seed", &ProceduralPlacer::Seed)
        .Field("ConformToGround", &ProceduralPlacer::ConformToGround)
        .Field("GroundLayerMask", &ProceduralPlacer::GroundLayerMask)
        .Field("Id", &ProceduralPlacer::_id)
        .Operation("SnapToGround", [](ProceduralPlacer& self) { self.SnapToGround(); })
        .Operation("Save", &ProceduralPlacer::Save)
        .Operation("Randomize", &ProceduralPlacer::Randomize);
}

// The host's name is taken on first use and then kept, so a later renaming does not change the id.
// Stored placements are found by this id, and changing it cuts the placer off from them.
const std::string& ProceduralPlacer::Id() {
    if (_id.empty()) _id = Host().Name();
    return _id;
}

std::vector<Ref<ProceduralObject>>& ProceduralPlacer::Placed() {
    // Without a list, the objects already below the host count as placed.
    if (!_placed) PopulatePlaced();
    return *_placed;
}

void ProceduralPlacer::PopulatePlaced() {
    _placed.emplace();
    _placed->reserve(Host().ChildCount());
    for (const Ref<ProceduralObject>& object : Host().GetComponentsInChildren<ProceduralObject>()) {
        _placed->push_back(object);
    }
}

const Corvantis::Filters::FilterList& ProceduralPlacer::Filters() {
    // Gathered once, so a filter added to the object afterwards is not picked up.
    if (!_filters) _filters = Host().GetComponents<Corvantis::Filters::PositionFilter>();
    return *_filters;
}

ProceduralPlacements* ProceduralPlacer::TryGetPlacements(bool create) {
    const Ref<ProceduralCell> cell = Cell();
    ProceduralCellData* data = cell ? cell->Data() : nullptr;
    return data ? data->TryGetPlacements(Id(), create) : nullptr;
}

int32_t ProceduralPlacer::GeneratedObjectCount() {
    return Procedural::GeneratedObjectCount() + Host().ChildCount();
}

void ProceduralPlacer::Generate(int32_t seed, bool place) {
    // A Seed of 0 leaves the received seed as it is; otherwise the bits are combined, so that 12
    // with a Seed of 10 gives 6.
    const int32_t mixed = seed ^ Seed;
    _hash.SetSeed(mixed);
    // The hash keeps this seed, so that positions hash differently in each cell and placer.
    Procedural::Generate(static_cast<int32_t>(_hash.GetHash(mixed)), place);
    // Clearing also leaves an empty list in existence. If it were still unset when the first copy
    // is added, Placed() would gather that copy from the children and it would then be listed
    // twice.
    Placed().clear();
    if (!place) return;
    // An entry counts even when it lists nothing: a placer saved without objects stays empty
    // instead of drawing new ones.
    if (ProceduralPlacements* placements = TryGetPlacements(false)) {
        PlaceObjectsFromData(*placements);
    } else {
        PlaceObjectsFromSeed();
    }
}

void ProceduralPlacer::Degenerate() {
    Procedural::Degenerate();
    for (const Ref<ProceduralObject>& object : Placed()) {
        if (object && object->Placer() == this && object->Host().IsChildOf(Host())) CleanupObject(object);
    }
    Placed().clear();
    // PlaceObject skips entries that have an instance, so without this the next generation from
    // data would leave them out.
    if (ProceduralPlacements* placements = TryGetPlacements(false)) placements->ClearInstances();
}

int32_t ProceduralPlacer::AddObjectsInCircle(Vector3 position, float radius,
                                             std::vector<Ref<ProceduralObject>>& results, std::string_view placerId) {
    // An empty id matches every placer. Results are appended to what the caller's list already
    // holds.
    if (!placerId.empty() && placerId != Id()) return 0;
    int32_t added = 0;
    for (const Ref<ProceduralObject>& object : Placed()) {
        if (!object) continue;
        const Vector3 at = object->Host().Position();
        // Height is ignored and the rim is included: with radius 5 around the origin, an object at
        // (3, 50, 4) is exactly 5 away and is added.
        if (Distance(Vector2(at.x, at.z), Vector2(position.x, position.z)) > radius) continue;
        results.push_back(object);
        ++added;
    }
    return added;
}

void ProceduralPlacer::PlaceObjectsFromData(ProceduralPlacements& data) {
    if (!data.Placements) return;
    for (ProceduralPlacement& placement : *data.Placements) PlaceObject(placement);
}

void ProceduralPlacer::PlaceObject(ProceduralPlacement& placement) {
    // An entry with a live copy is left alone, so placing the same data twice makes no duplicates.
    if (placement.Instance) return;
    placement.Instance = PlaceObject(placement.Prefab, placement.Position, placement.Seed);
}

Ref<ProceduralObject> ProceduralPlacer::PlaceObject(Ref<ProceduralObject> original, Vector3 position, int32_t seed) {
    const Ref<ProceduralObject> copy = GetObjectInstance(original, position, {});
    return copy ? GeneratePlacedObject(copy, position, seed) : nullptr;
}

Ref<ProceduralObject> ProceduralPlacer::GeneratePlacedObject(Ref<ProceduralObject> placed, Vector3 position,
                                                             int32_t seed) {
    // The derived seed is the one stored in the object, so Save records it and a later placement
    // from data uses the same number.
    if (seed == 0) seed = ComputeSeedAt(position);
    // Grid, cell and placer are set before Generate, so that they are in place while the object
    // generates.
    placed->SetGrid(Grid());
    placed->SetCell(Cell());
    placed->Seed = seed;
    placed->SetPlacer(this);
    placed->Generate(seed, true);
    Placed().push_back(placed);
    return placed;
}

Ref<ProceduralObject> ProceduralPlacer::GetObjectInstance(Ref<ProceduralObject> original, Vector3 position,
                                                          Quaternion rotation) {
    // CleanupObject makes the same choice, so that a pooled copy returns to the pool and an
    // instantiated one does not.
    if (Playing()) return Pools::ObjectPool::GetComponentAt(original, Ref(Host()), position, rotation);
    return Objects::ObjectUtil::Instantiate(original, position, rotation, Ref(Host()));
}

int32_t ProceduralPlacer::ComputeSeedAt(Vector3 position) {
    // Rounds down to tenths, so nearby points share a seed: x of 1.21 and of 1.29 both become 12,
    // while -0.05 becomes -1.
    _pos = {FloorToInt(position.x * 10), FloorToInt(position.y * 10), FloorToInt(position.z * 10)};
    return static_cast<int32_t>(_hash.GetHash(std::span<const int32_t>(_pos)));
}

// Without a grid no position is ruled out, and without filters each position inside the grid has
// probability 1.
float ProceduralPlacer::GetPlacementProbabilityAt(Vector3 position) {
    const Ref<ProceduralGrid> grid = Grid();
    if (grid && !grid->IsValidPosition(position)) return 0;
    return Filters().empty() ? 1 : Corvantis::Filters::CombinedProbability(Filters(), position);
}

bool ProceduralPlacer::CanPlaceAt(Vector3 position) {
    if (!Random) PopulateRandomSeed(0);
    // A number is drawn whatever the probability is, so changing a filter does not shift the later
    // draws of the stream.
    return Random->NextFloat() <= GetPlacementProbabilityAt(position);
}

bool ProceduralPlacer::TryPlaceAt(Vector3 position, Ref<ProceduralObject>& placed, bool checkCanPlace,
                                  ProceduralObjectSource* source, int32_t seed) {
    placed = nullptr;
    // The template is selected before the position is checked, so any draws it makes are spent
    // even if the placement is then refused.
    const Ref<ProceduralObject> original = (source ? *source : *this).SelectProceduralObject();
    if (!original) return false;
    // Moved to the ground first, so that the filters judge the point where the object will stand.
    if (ConformToGround) position = GetPointOnGround(position);
    if (checkCanPlace && !CanPlaceAt(position)) return false;
    placed = PlaceObject(original, position, seed);
    return static_cast<bool>(placed);
}

Vector3 ProceduralPlacer::GetPointOnGround(Vector3 position) const {
    return Ground::GroundUtil::GetPointOnGround(position, GroundLayerMask, TriggerMode::Include);
}

bool ProceduralPlacer::CleanupObject(Ref<ProceduralObject> object, [[maybe_unused]] bool undoable) {
    if (Playing()) return Pools::ObjectPool::Cleanup(object, false);
    return Objects::ObjectUtil::Cleanup(object);
}

bool ProceduralPlacer::HasPlaced(Ref<ProceduralObject> object) {
    return ListExtensions::ContainsReference(Placed(), object);
}

bool ProceduralPlacer::UnlinkObject(Ref<ProceduralObject> placed) {
    // The removal from the list comes last in the condition, so nothing has changed when the
    // object belongs to another placer.
    if (!placed || placed->Placer() != this || !ListExtensions::RemoveReference(Placed(), placed)) return false;
    placed->SetPlacer(nullptr);
    // Otherwise the next generation from data would bring the object back.
    if (ProceduralPlacements* placements = TryGetPlacements(false)) placements->RemovePlacementFor(placed);
    return true;
}

bool ProceduralPlacer::RemoveObject(Ref<ProceduralObject> placed, bool undoable) {
    // Unlinking comes first because the stored entry is found through the live reference. An
    // object that this placer does not own fails there and is not cleaned up.
    return UnlinkObject(placed) && CleanupObject(placed, undoable);
}

// Adopts an existing object, which must be live: it is generated with its own position and seed,
// and no copy is made. An object already listed is returned untouched.
Ref<ProceduralObject> ProceduralPlacer::EnsureObjectIsPlaced(Ref<ProceduralObject> placed) {
    if (HasPlaced(placed)) return placed;
    return GeneratePlacedObject(placed, placed->Host().Position(), placed->Seed);
}

// All refusals come before the first change, so a false result leaves the object where it was. The
// target cell must have a placer with the same id.
bool ProceduralPlacer::MoveObjectToCell(Ref<ProceduralObject> object, Ref<ProceduralCell> targetCell) {
    if (!object || !targetCell || object->Cell() != Cell() || object->Cell() == targetCell) return false;
    const Ref<ProceduralPlacer> target = targetCell->TryGetPlacer(Id());
    if (!target) return false;

    // Read while the object still belongs to this placer, before its links change below.
    const bool hadPlacement = object->TryGetPlacement(false) != nullptr;
    object->Host().SetParent(Ref(target->Host()), true);
    object->SetCell(targetCell);
    object->SetPlacer(target);
    ListExtensions::RemoveReference(Placed(), object);
    target->Placed().push_back(object);

    // The target's list is made first, and this one's looked up after it, since either may move in memory.
    ProceduralPlacements* theirs = hadPlacement && TryGetPlacements(false) ? target->TryGetPlacements(true) : nullptr;
    if (ProceduralPlacements* own = theirs ? TryGetPlacements(false) : nullptr) {
        own->MovePlacementTo(own->TryGetPlacementFor(object, false), theirs);
    }
    return true;
}

void ProceduralPlacer::SnapToGround() {
    if (!ConformToGround) return;
    // Walks a copy, so that an override may change the placed list during the loop.
    for (const Ref<ProceduralObject>& object : std::vector(Placed())) SnapToGround(object);
}

void ProceduralPlacer::Save() {
    const Ref<ProceduralCell> cell = Cell();
    // Unlike TryGetPlacements, this asks the cell to make its data if there is none.
    ProceduralCellData* data = cell ? cell->GetData(true) : nullptr;
    if (!data) return;
    ProceduralPlacements& placements = *data->GetPlacements(Id(), true);
    // Read from the hierarchy and not from the placed list, so objects put under the host by other
    // means are saved too.
    const std::vector<Ref<ProceduralObject>> objects = Host().GetComponentsInChildren<ProceduralObject>();
    if (objects.empty()) {
        // The entry itself stays, which tells Generate that this placer was saved empty and must
        // not draw.
        placements.Placements.reset();
        return;
    }
    if (!placements.Placements) placements.Placements.emplace();
    placements.Placements->clear();
    placements.Placements->reserve(objects.size());
    for (const Ref<ProceduralObject>& object : objects) {
        placements.Placements->push_back(*ProceduralPlacement::CreateFrom(object));
    }
}

// Only the field changes; what is already placed stays until the next Generate.
void ProceduralPlacer::Randomize() {
    if (!Random) PopulateRandomSeed(0);
    Seed = Random->Range(0, INT32_MAX);
}

// Judges the position as given, so the caller must bring it to the ground beforehand.
Ref<ProceduralObject> ProceduralSpawner::SpawnObject(Ref<ProceduralObject> original, Vector3 position, int32_t seed) {
    return CanPlaceAt(position) ? PlaceObject(original, position, seed) : nullptr;
}

void ProceduralRectSpawner::Describe(TypeBuilder<ProceduralRectSpawner>& type) {
    type.Base<ProceduralSpawner>()
        .Field("ObjectPrefabs", &ProceduralRectSpawner::ObjectPrefabs)
        .Field("UseWeightedRandomSelection", &ProceduralRectSpawner::UseWeightedRandomSelection)
        .Field("ObjectWeights", &ProceduralRectSpawner::ObjectWeights)
        .Field("QuantityRange", &ProceduralRectSpawner::QuantityRange)
        .Field("UseQuantityDistribution", &ProceduralRectSpawner::UseQuantityDistribution)
        .Field("QuantityDistribution", &ProceduralRectSpawner::QuantityDistribution)
        .Field("Bounds", &ProceduralRectSpawner::Bounds);
}

Ref<ProceduralObject> ProceduralRectSpawner::SelectProceduralObject() {
    if (ObjectPrefabs.empty()) return nullptr;
    const int32_t count = static_cast<int32_t>(ObjectPrefabs.size());
    // Drawn from the global generator, not from the placer's stream, so this choice does not
    // follow from the placer's seed. It also serves as the fallback when the weights cannot be
    // used.
    const Ref<ProceduralObject> any = ObjectPrefabs[Math::Random::RandomUtil::Global.Range(0, count)];
    // A weight list of another length than the templates is ignored.
    if (!UseWeightedRandomSelection || std::ssize(ObjectWeights) != count) return any;

    float total = 0;
    for (const float weight : ObjectWeights) total += weight;
    if (!Random) PopulateRandomSeed(0);
    const float drawn = Random->Range(0.0f, total);
    if (drawn < 0) return any;
    float running = 0;
    // Picks the first template whose running sum exceeds the drawn number. With weights 1, 3 and 6
    // a draw of 3.5 passes 1 and stops at 4, giving the second. The comparison is strict, so among
    // non-negative weights a zero is never picked here.
    for (int32_t index = 0; index < count; ++index) {
        running += ObjectWeights[index];
        if (running > drawn) return ObjectPrefabs[index];
    }
    // Reached when no sum exceeds the draw, as when all weights are 0 or the draw equals the
    // total.
    return ObjectPrefabs.back();
}

// Random must already be set; Generate gets here only after the base class has run.
void ProceduralRectSpawner::SpawnObjects() {
    if (ObjectPrefabs.empty()) return;
    const float drawn = UseQuantityDistribution ? Random->Sample(QuantityDistribution, QuantityRange, 20)
                                                : Random->Range(QuantityRange);
    // Cuts 4.9 to 4. This counts attempts, not objects: a refused position is not retried, so
    // fewer may appear.
    const int32_t attempts = TruncateToInt(drawn);
    const Vector3 origin = Host().Position();
    // Each attempt draws x, z and the template, and then the chance in CanPlaceAt. Reordering
    // these draws, or skipping one after a refusal, would change the layout that a given seed
    // produces.
    for (int32_t attempt = 0; attempt < attempts; ++attempt) {
        Vector3 position = origin;
        position.x += Random->Range(Bounds.Min.x, Bounds.Max().x);
        position.z += Random->Range(Bounds.Min.y, Bounds.Max().y);
        if (ConformToGround) position = GetPointOnGround(position);
        const Ref<ProceduralObject> original =
            ObjectPrefabs[Random->Range(0, static_cast<int32_t>(ObjectPrefabs.size()))];
        // The seed of 0 makes GeneratePlacedObject derive one from the final position.
        SpawnObject(original, position, 0);
    }
}

void ProceduralRectSpawner::SnapToGround(Ref<ProceduralObject> object) {
    if (!object || !ConformToGround) return;
    object->Host().SetPosition(GetPointOnGround(object->Host().Position()));
    // Called after the move, so that the new position is the one it sees. The object's seed is not
    // derived again here.
    object->SavePlacementData();
}

}
