/*
 * Keeps, for each grid cell and each placer in it, the objects that were placed, and finds them
 * again by cell address, then placer id, then live instance. The two upper levels pair a vector
 * with a lookup that is built on the first query and extended by the adding methods. The lookups
 * hold indexes, so they survive the growth of a vector, but code that removes or reorders entries
 * directly must rebuild them. Pointers and references handed out here point into the vectors and
 * last only until the next addition or removal there.
 */
#include "world/procedural/ProceduralGridData.h"

#include "framework/pools/ObjectPool.h"
#include "world/procedural/Procedural.h"

namespace Corvantis::Procedural {

void ProceduralCellAddress::Describe(TypeBuilder<ProceduralCellAddress>& type) {
    type.Field("col", &ProceduralCellAddress::col).Field("row", &ProceduralCellAddress::row);
}

// Column first, unlike From and Set: From(7, 3) has row 7 and column 3, and reads "3, 7".
std::string ProceduralCellAddress::ToString() const {
    return Format("{0}, {1}", col, row);
}

void ProceduralPlacement::Describe(TypeBuilder<ProceduralPlacement>& type) {
    type.Field("Prefab", &ProceduralPlacement::Prefab)
        .Field("Position", &ProceduralPlacement::Position)
        .Field("Seed", &ProceduralPlacement::Seed)
        .Property("IsPlaced", &ProceduralPlacement::IsPlaced);
}

std::optional<ProceduralPlacement> ProceduralPlacement::CreateFrom(Ref<ProceduralObject> instance) {
    if (!instance) return std::nullopt;
    return ProceduralPlacement{.Instance = instance, .Position = instance->Host().Position(), .Seed = instance->Seed};
}

bool ProceduralPlacement::Cleanup() {
    return Pools::ObjectPool::CleanupRef(Instance);
}

void ProceduralPlacements::Describe(TypeBuilder<ProceduralPlacements>& type) {
    type.Field("PlacerId", &ProceduralPlacements::PlacerId).Field("Placements", &ProceduralPlacements::Placements);
}

// Compares instances one by one, so the cost grows with the list. The pointer returned goes stale
// once the list grows or loses an entry.
ProceduralPlacement* ProceduralPlacements::TryGetPlacementFor(Ref<ProceduralObject> object, bool create) {
    if (!Placements) {
        if (!create) return nullptr;
        Placements.emplace();
    }
    for (ProceduralPlacement& placement : *Placements) {
        if (placement.Instance == object) return &placement;
    }
    if (!create) return nullptr;
    std::optional<ProceduralPlacement> made = ProceduralPlacement::CreateFrom(object);
    // A dead object has no placement to make.
    if (!made) return nullptr;
    return &Placements->emplace_back(std::move(*made));
}

void ProceduralPlacements::AddPlacement(ProceduralPlacement placement) {
    if (!Placements) Placements.emplace();
    Placements->push_back(std::move(placement));
}

bool ProceduralPlacements::RemovePlacement(const ProceduralPlacement* placement) {
    if (!Placements || !placement) return false;
    // Matches by address, not by content: an equal copy of an entry is not found, and a pointer
    // into another list gives false instead of an invalid erase.
    const auto found =
        std::ranges::find_if(*Placements, [&](const ProceduralPlacement& each) { return &each == placement; });
    if (found == Placements->end()) return false;
    Placements->erase(found);
    return true;
}

bool ProceduralPlacements::RemovePlacementFor(Ref<ProceduralObject> object) {
    return RemovePlacement(TryGetPlacementFor(object, false));
}

bool ProceduralPlacements::MovePlacementTo(const ProceduralPlacement* placement, ProceduralPlacements* target) {
    if (!placement || !target) return false;
    // Copied before the removal, because erasing shifts later entries into the slot that the
    // pointer names. The target gets the copy only after a successful removal, so the entry never
    // ends up in both lists.
    ProceduralPlacement moved = *placement;
    if (!RemovePlacement(placement)) return false;
    target->AddPlacement(std::move(moved));
    return true;
}

// Position, seed and template stay, so the same entries can be placed again.
void ProceduralPlacements::ClearInstances() {
    if (!Placements) return;
    for (ProceduralPlacement& placement : *Placements) placement.Instance = nullptr;
}

void ProceduralCellData::Describe(TypeBuilder<ProceduralCellData>& type) {
    type.Field("Address", &ProceduralCellData::Address).Field("Placements", &ProceduralCellData::Placements);
}

// The old lookup indexes the replaced list, so it is dropped and rebuilt at the next query. The
// copy constructor leaves it unset too. As declaring these copies rules out implicit moves, a
// growing CellData copies its cells, and they lose their lookups in the same harmless way.
ProceduralCellData& ProceduralCellData::operator=(const ProceduralCellData& other) {
    Address = other.Address;
    Placements = other.Placements;
    _placementsLookup.reset();
    return *this;
}

const std::map<std::string, size_t, std::less<>>& ProceduralCellData::PlacementsLookup() {
    if (!_placementsLookup) PopulatePlacementsLookup();
    return *_placementsLookup;
}

void ProceduralCellData::PopulatePlacementsLookup() {
    _placementsLookup.emplace();
    // Later entries overwrite earlier ones: ids a, b, a give a = 2 and b = 1.
    for (size_t index = 0; index < Placements.size(); ++index) (*_placementsLookup)[Placements[index].PlacerId] = index;
}

ProceduralPlacements* ProceduralCellData::TryGetPlacements(std::string_view id, bool create) {
    const auto& lookup = PlacementsLookup();
    if (const auto found = lookup.find(id); found != lookup.end()) return &Placements[found->second];
    return create ? &AddPlacements(id) : nullptr;
}

ProceduralPlacements& ProceduralCellData::AddPlacements(std::string_view id) {
    // Built before the entry is added, so that there is a map to write the new index into.
    PlacementsLookup();
    ProceduralPlacements& added = Placements.emplace_back(ProceduralPlacements{.PlacerId = std::string(id)});
    (*_placementsLookup)[added.PlacerId] = Placements.size() - 1;
    return added;
}

void ProceduralGridData::Describe(TypeBuilder<ProceduralGridData>& type) {
    type.Field("CellData", &ProceduralGridData::CellData)
        .Operation("Cleanup", &ProceduralGridData::Cleanup)
        .Operation("ClearInstances", &ProceduralGridData::ClearInstances);
}

const AddressMap<size_t>& ProceduralGridData::CellDataLookup() {
    if (!_cellDataLookup) PopulateCellDataLookup();
    return *_cellDataLookup;
}

void ProceduralGridData::PopulateCellDataLookup() {
    _cellDataLookup.emplace();
    for (size_t index = 0; index < CellData.size(); ++index) (*_cellDataLookup)[CellData[index].Address] = index;
}

ProceduralCellData* ProceduralGridData::TryGetCellData(ProceduralCellAddress address, bool create) {
    const auto& lookup = CellDataLookup();
    if (const auto found = lookup.find(address); found != lookup.end()) return &CellData[found->second];
    return create ? &AddCellData(address) : nullptr;
}

ProceduralCellData& ProceduralGridData::AddCellData(ProceduralCellAddress address) {
    // The lookup must exist before the new index is stored in it below.
    CellDataLookup();
    ProceduralCellData& added = CellData.emplace_back();
    added.Address = address;
    (*_cellDataLookup)[address] = CellData.size() - 1;
    return added;
}

void ProceduralGridData::Cleanup() {
    CellData.clear();
    // Kept, it would hold indexes past the end of the emptied vector.
    _cellDataLookup.reset();
}

void ProceduralGridData::ClearInstances() {
    for (ProceduralCellData& cell : CellData) {
        for (ProceduralPlacements& placements : cell.Placements) placements.ClearInstances();
    }
}

}
