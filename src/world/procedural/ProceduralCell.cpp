/*
 * A cell is a group known by its `Address`: its saved data is looked up in the grid's `GridData`
 * under that key. It also gathers the placers beneath it once, passes saving and ground snapping
 * on to them, and draws its bounds for debugging.
 */
#include "world/procedural/ProceduralCell.h"

#include "framework/debugging/DebugUtil.h"
#include "platform/render/DiagnosticLines.h"
#include "world/procedural/ProceduralGrid.h"
#include "world/procedural/ProceduralPlacer.h"

namespace Corvantis::Procedural {

namespace {

bool Playing() {
    return Service<Application>().IsPlaying;
}

bool IsSelected(const SceneObject& object) {
    return Service<DiagnosticLines>().IsSelected(object);
}

}

void ProceduralCellContainer::Describe(TypeBuilder<ProceduralCellContainer>& type) {
    type.Field("Grid", &ProceduralCellContainer::Grid).Field("Transform", &ProceduralCellContainer::Transform);
}

void ProceduralCell::Describe(TypeBuilder<ProceduralCell>& type) {
    type.Base<ProceduralGroup>()
        .Field("Address", &ProceduralCell::Address)
        .Field("Timestamp", &ProceduralCell::Timestamp)
        .Property("IsActive", &ProceduralCell::IsActive)
        .Operation("Save", &ProceduralCell::Save)
        .Operation("SnapToGround", &ProceduralCell::SnapToGround);
}

// Looks up without creating, and gives null when there is no grid or the grid has no data.
ProceduralCellData* ProceduralCell::Data() {
    const Ref<ProceduralGrid> grid = Grid();
    return grid && grid->GridData ? grid->GridData->TryGetCellData(Address, false) : nullptr;
}

ProceduralCellData* ProceduralCell::GetData(bool create) {
    const Ref<ProceduralGrid> grid = Grid();
    return grid && grid->GridData ? grid->GridData->GetCellData(Address, create) : nullptr;
}

// Even an empty result is kept, unlike a group's generators, so PopulatePlacers must run again
// before placers added later are seen.
const std::vector<Ref<ProceduralPlacer>>& ProceduralCell::Placers() {
    if (!_placers) PopulatePlacers();
    return *_placers;
}

void ProceduralCell::PopulatePlacers() {
    _placers = Host().GetComponentsInChildren<ProceduralPlacer>();
}

// The first match wins if two placers share an id.
Ref<ProceduralPlacer> ProceduralCell::TryGetPlacer(std::string_view id) {
    for (const Ref<ProceduralPlacer>& placer : Placers()) {
        if (placer && placer->Id() == id) return placer;
    }
    return nullptr;
}

void ProceduralCell::OnDrawGizmos() {
    using Debugging::DebugUtil;
    const Ref<ProceduralGrid> grid = Grid();
    if (!grid || !Gizmo::ShowsGizmos(grid->CellGizmos, Host())) return;
    const bool selected = IsSelected(Host());
    // Inactive is tested before selected, so a selected inactive cell is solid red, not white.
    const Color color = IsInactive() ? Color::Red.WithAlpha(selected ? 1 : 0.5f)
                        : selected   ? Color::White
                                     : Color::Cyan.WithAlpha(0.5f);
    const Vector3 position = Host().Position();
    // `CellSize` lies flat: its y becomes the box's z, so {64, 32} with a `CellHeight` of 10 gives
    // 64 by 10 by 32.
    DebugUtil::DrawBoundsGizmo(Bounds::FromSize(position, {grid->CellSize.x, grid->CellHeight, grid->CellSize.y}),
                               color);
    DebugUtil::DrawPointGizmo(position, color);
    if (Playing()) DebugUtil::DrawText(position, Address.ToString());
}

void ProceduralCell::Save() {
    for (const Ref<ProceduralPlacer>& placer : Placers()) placer->Save();
}

void ProceduralCell::SnapToGround() {
    for (const Ref<ProceduralPlacer>& placer : Placers()) placer->SnapToGround();
}

}
