/*
 * Streams square cells around a moving focus and offers queries and edits on the objects inside
 * them. Each step sets the focus, generates the cells in its range, shows or hides every known
 * cell, and then prunes the hidden ones that have gone unseen longest. Cells are kept in a list
 * for walking and in a look-up by address, and code that adds or removes a cell has to update
 * both. A cell's seed follows from the grid's seed and its address, so a cell that was dropped can
 * be generated again from the same seed. Edits find the cell first and then work through its
 * placers.
 */
#include "world/procedural/ProceduralGrid.h"

#include "characters/cameras/CameraController.h"
#include "framework/debugging/DebugUtil.h"
#include "framework/extensions/ListExtensions.h"
#include "framework/pools/ObjectPool.h"
#include "framework/pools/ObjectUtil.h"
#include "gameflow/scenes/LevelManager.h"
#include "platform/render/Camera.h"
#include "world/procedural/ProceduralPlacer.h"

namespace Corvantis::Procedural {

namespace {

// Decides between pooled cells with frame-by-frame streaming and plain instances for editing.
bool Playing() {
    return Service<Application>().IsPlaying;
}

}

void ProceduralGrid::Describe(TypeBuilder<ProceduralGrid>& type) {
    type.Base<Generator>()
        .Field("Seed", &ProceduralGrid::Seed)
        .Field("CellSize", &ProceduralGrid::CellSize)
        .Field("CellHeight", &ProceduralGrid::CellHeight)
        .Field("CellPrefab", &ProceduralGrid::CellPrefab)
        .Field("CellContainer", &ProceduralGrid::CellContainer)
        .Field("Mode", &ProceduralGrid::Mode)
        .Field("AutoGenerateInEditor", &ProceduralGrid::AutoGenerateInEditor)
        .Field("CleanupInactiveCells", &ProceduralGrid::CleanupInactiveCells)
        .Field("MaxInactiveCells", &ProceduralGrid::MaxInactiveCells)
        .Field("UseCameraFocus", &ProceduralGrid::UseCameraFocus)
        .Field("UseCameraFrustum", &ProceduralGrid::UseCameraFrustum)
        .Field("FocusBounds", &ProceduralGrid::FocusBounds)
        .Field("UseGridBounds", &ProceduralGrid::UseGridBounds)
        .Field("AutoSizeBounds", &ProceduralGrid::AutoSizeBounds)
        .Field("GridBounds", &ProceduralGrid::GridBounds)
        .Field("GridGizmos", &ProceduralGrid::GridGizmos)
        .Field("CellGizmos", &ProceduralGrid::CellGizmos)
        .Field("GridData", &ProceduralGrid::GridData)
        .Property("IsGeneratedAtRuntime", &ProceduralGrid::IsGeneratedAtRuntime)
        .Property("IsGeneratedInEditor", &ProceduralGrid::IsGeneratedInEditor)
        .Property("HasCellData", &ProceduralGrid::HasCellData)
        .Property("GeneratedObjectCount", &ProceduralGrid::GeneratedObjectCount)
        .Operation("ResetGeneratedObjectCount", &ProceduralGrid::ResetGeneratedObjectCount)
        .Operation("UpdateFocus", &ProceduralGrid::UpdateFocus)
        .Operation("Randomize", &ProceduralGrid::Randomize)
        .Operation("SnapToGround", &ProceduralGrid::SnapToGround);
}

// Hands out the live list, so a caller that may add or remove cells while walking it needs a copy.
const std::vector<Ref<ProceduralCell>>& ProceduralGrid::Cells() {
    EnsureExistingCells();
    return *_cells;
}

const AddressMap<Ref<ProceduralCell>>& ProceduralGrid::CellLookup() {
    EnsureCellLookup();
    return *_cellLookup;
}

// Built from Seed at first use and then kept: a later change of Seed reaches the cell seeds only
// after DestroyAllCells has dropped this hash.
const Math::Random::HashFunction& ProceduralGrid::Hash() {
    if (!_hash) _hash.emplace(Seed);
    return *_hash;
}

// Also writes this grid into the container, since cells hung elsewhere cannot find it among their
// parents.
SceneObject& ProceduralGrid::CellParent() {
    if (!CellContainer) return Host();
    CellContainer->Grid = this;
    return CellContainer->Root();
}

int32_t ProceduralGrid::GeneratedObjectCount() {
    // Zero doubles as "not counted yet": a total of 0 is counted again on each call, while any
    // other total stays until it is reset.
    if (_generatedObjectCount != 0) return _generatedObjectCount;
    int32_t total = 0;
    for (const Ref<ProceduralCell>& cell : Cells()) {
        if (cell) total += cell->GeneratedObjectCount();
    }
    return _generatedObjectCount = total;
}

// Inverse of GetCellPosition. With the grid at x 0 and cells 16 wide, x 7 gives 0.44 and column 0,
// while x 9 gives 0.56 and column 1, so column 0 reaches from -8 to 8.
ProceduralCellAddress ProceduralGrid::GetAddressAt(Vector3 position) const {
    const Vector3 origin = Host().Position();
    return {RoundToInt((position.x - origin.x) / CellSize.x), RoundToInt((position.z - origin.z) / CellSize.y)};
}

Vector3 ProceduralGrid::GetCellPosition(ProceduralCellAddress address) const {
    const Vector3 origin = Host().Position();
    return {origin.x + CellSize.x * static_cast<float>(address.col), 0,
            origin.z + CellSize.y * static_cast<float>(address.row)};
}

// The box is centred on height 0, so a CellHeight of 5 spans -2.5 to 2.5.
void ProceduralGrid::GetCellBounds(ProceduralCellAddress address, Bounds& bounds) const {
    bounds = Bounds::FromSize(GetCellPosition(address), {CellSize.x, CellHeight, CellSize.y});
}

int32_t ProceduralGrid::GetCellSeed(ProceduralCellAddress address) {
    const auto key =
        static_cast<int32_t>(static_cast<uint32_t>(address.row) + static_cast<uint32_t>(address.col) * 1024u);
    return static_cast<int32_t>(Hash().GetHash(key));
}

// Both borders count as inside. IsValidAddress passes a cell's centre: with bounds from -64 to 64
// and cells 16 wide, column 4 is centred on 64 and valid, though it reaches to 72.
bool ProceduralGrid::IsValidPosition(Vector3 position) const {
    if (!UseGridBounds) return true;
    const Vector3 min = GridBounds.Min(), max = GridBounds.Max();
    return min.x <= position.x && position.x <= max.x && min.z <= position.z && position.z <= max.z;
}

// Judges by the range and camera of the latest focus step. Without a camera, the range alone
// decides.
bool ProceduralGrid::IsAddressVisible(ProceduralCellAddress address) {
    return _visibleRange.Contains(address) && (!_camera || IsAddressOnCamera(address));
}

bool ProceduralGrid::IsAddressOnCamera(ProceduralCellAddress address) {
    if (!_camera || !UseCameraFrustum) return true;
    GetCellBounds(address, _cellBounds);
    return _frustum.Intersects(_cellBounds);
}

Ref<ProceduralCell> ProceduralGrid::TryGetCell(ProceduralCellAddress address) {
    // The list has to exist first, because the look-up is built from it and would otherwise be
    // created empty.
    EnsureExistingCells();
    const auto& lookup = CellLookup();
    const auto found = lookup.find(address);
    return found == lookup.end() ? nullptr : found->second;
}

// A cell that is already there comes back as it is, generated or not; place matters only for one
// that has to be made.
Ref<ProceduralCell> ProceduralGrid::EnsureCellAt(Vector3 position, bool place, bool regenerate) {
    if (const Ref<ProceduralCell> cell = TryGetCellAt(position)) return cell;
    return GenerateCell(GetAddressAt(position), place, regenerate);
}

// Three cases: a generated cell is returned, after a new run if asked; a known but ungenerated one
// is generated in place; a missing one is created first. Returns null if no instance could be had.
// The place flag has no say in the first case.
Ref<ProceduralCell> ProceduralGrid::GenerateCell(ProceduralCellAddress address, bool place, bool regenerate) {
    Ref<ProceduralCell> cell = TryGetCell(address);
    if (cell && cell->Generated()) {
        if (regenerate) cell->Regenerate();
        return cell;
    }
    if (!cell) cell = CreateCell(address);
    if (!cell) return nullptr;
    cell->Generate(GetCellSeed(address), place);
    return cell;
}

void ProceduralGrid::LateUpdate() {
    if (Playing() && Mode != GenerationMode::Editor) UpdateFocus();
}

void ProceduralGrid::OnDrawGizmos() {
    using Debugging::DebugUtil;
    if (!Gizmo::ShowsGizmos(GridGizmos, Host())) return;
    DebugUtil::DrawBoundsGizmo({Host().Position(), GridBounds.Extents}, Color::Cyan);
    DebugUtil::DrawPointGizmo(Host().Position(), Color::Cyan);
    if (!Playing() || !UseCameraFocus) return;
    DebugUtil::DrawBoundsGizmo(FocusBounds, Color::Green);
    DebugUtil::DrawPointGizmo(FocusBounds.Center, Color::Green);
}

void ProceduralGrid::UpdateFocus() {
    if (UseCameraFocus && Cameras::CameraController::HasInstance()) {
        SetFocusFromCamera();
    } else {
        SetFocusFromGrid();
    }
    // Relies on the range that the focus step has just set, and counts the hidden cells that the
    // pruning reads next. Another order would work with last frame's values.
    UpdateCells();
    PruneInactiveCells();
}

void ProceduralGrid::SetFocusFromCamera() {
    const Ref<Cameras::CameraController> controller = Cameras::CameraController::Instance();
    _camera = controller->Camera();
    // Has to be taken before SetFocus, which already tests cells against this frustum while
    // generating them.
    if (_camera) _frustum = _camera->ViewFrustum();
    SetFocus(controller->Focus(), true, false);
}

void ProceduralGrid::SetFocusFromGrid() {
    // Dropping the camera switches off the view test, so the whole focus box counts as visible.
    _camera = nullptr;
    SetFocus(Host().Position(), true, false);
}

void ProceduralGrid::SetFocus(Vector3 focus, bool place, bool regenerate) {
    // A focus that is not a point leaves the cells around the last one.
    if (!std::isfinite(focus.x) || !std::isfinite(focus.z)) return;
    FocusBounds.Center = focus;
    GenerateCellRange(FocusBounds, place, regenerate);
}

void ProceduralGrid::GenerateCellRange(const Bounds& box, bool place, bool regenerate) {
    // Set before the walk, because IsAddressVisible checks against it, and kept for UpdateCells. A
    // box 24 wide centred on x 5 runs from -7 to 17; with cells 16 wide that is -0.44 to 1.06, so
    // columns 0 and 1.
    _visibleRange.SetFromBounds(box, CellSize);
    _visibleRange.ForEach([&](ProceduralCellAddress address) {
        if (IsValidAddress(address) && IsAddressVisible(address)) GenerateCell(address, place, regenerate);
    });
}

void ProceduralGrid::UpdateCells() {
    _inactiveCells = 0;
    for (const Ref<ProceduralCell>& cell : Cells()) {
        if (cell && !UpdateCell(*cell)) ++_inactiveCells;
    }
}

// Refreshes the time only while the cell is visible, so a hidden cell keeps the moment it was last
// seen, by which the pruning sorts. SetActive is called only on a change.
bool ProceduralGrid::UpdateCell(ProceduralCell& cell) {
    const bool visible = IsAddressVisible(cell.Address);
    if (cell.Host().ActiveSelf() != visible) cell.Host().SetActive(visible);
    if (visible) cell.Timestamp = Time::Now();
    return visible;
}

void ProceduralGrid::PruneInactiveCells() {
    // Uses the count from the last UpdateCells. Past this line the count exceeds the limit, so the
    // subtraction below cannot go negative before it becomes a size_t.
    if (!CleanupInactiveCells || _inactiveCells <= MaxInactiveCells) return;
    EnsureExistingCells();
    EnsureCellLookup();
    std::vector<Ref<ProceduralCell>>& cells = *_cells;
    if (MaxInactiveCells <= 0) {
        // Walks from the end, so that a removal does not disturb the indexes still to be visited.
        for (size_t index = cells.size(); index-- > 0;) {
            // A copy of the reference, as the removal overwrites or drops the list's own.
            const Ref<ProceduralCell> cell = cells[index];
            if (!cell || cell->IsActive()) continue;
            ListExtensions::FastRemoveAt(cells, index);
            if (const auto found = _cellLookup->find(cell->Address); found != _cellLookup->end()) ForgetEntry(found);
            CleanupCell(cell);
        }
        return;
    }
    _hiddenScratch.clear();
    for (const Ref<ProceduralCell>& cell : cells) {
        if (cell && cell->IsInactive()) _hiddenScratch.push_back(cell);
    }
    // Oldest first; cells last seen in the same frame share a time and keep their list order.
    std::ranges::stable_sort(_hiddenScratch, {}, [](const Ref<ProceduralCell>& cell) { return cell->Timestamp; });
    // With 7 hidden cells and a limit of 4, the 3 oldest go. They are taken from the scratch list
    // because RemoveCell changes the cell list during the loop.
    const size_t excess = std::min<size_t>(_hiddenScratch.size(), _inactiveCells - MaxInactiveCells);
    for (size_t index = 0; index < excess; ++index) RemoveCell(_hiddenScratch[index]);
}

void ProceduralGrid::RemoveCell(Ref<ProceduralCell> cell) {
    EnsureExistingCells();
    ListExtensions::RemoveReference(*_cells, cell);
    if (cell) {
        EnsureCellLookup();
        // The entry goes only if it points to this very cell, so another cell registered under the
        // same address can still be found.
        if (const auto found = _cellLookup->find(cell->Address); found != _cellLookup->end() && found->second == cell)
            ForgetEntry(found);
    }
    CleanupCell(cell);
}

// In play the cell undoes its generation before it goes to the pool, from which GetCellInstance
// may hand it out for another address. Returns false for null.
bool ProceduralGrid::CleanupCell(Ref<ProceduralCell> cell) {
    if (!cell) return false;
    if (!Playing()) return Objects::ObjectUtil::Cleanup(cell);
    cell->Degenerate();
    return Pools::ObjectPool::Cleanup(cell, false);
}

void ProceduralGrid::EnsureExistingCells() {
    // In play an empty list is taken as it is. Outside play it is scanned again on each call, as
    // cells may have appeared in the hierarchy in the meantime.
    if (!_cells || (_cells->empty() && !Playing())) PopulateExistingCells();
}

void ProceduralGrid::PopulateExistingCells() {
    if (!_cells) _cells.emplace();
    _cells->clear();
    for (const Ref<ProceduralCell>& cell : CellParent().GetComponentsInChildren<ProceduralCell>()) {
        _cells->push_back(cell);
    }
    PopulateCellLookup();
}

void ProceduralGrid::EnsureCellLookup() {
    if (!_cellLookup) PopulateCellLookup();
}

// If two cells share an address, the later one in the list wins. Without a list the map stays
// empty, yet counts as built.
void ProceduralGrid::PopulateCellLookup() {
    if (!_cellLookup) _cellLookup.emplace();
    _cellLookup->clear();
    if (!_cells) return;
    for (const Ref<ProceduralCell>& cell : *_cells) {
        if (cell) (*_cellLookup)[cell->Address] = cell;
    }
}

Ref<ProceduralCell> ProceduralGrid::CreateCell(ProceduralCellAddress address) {
    const Ref<ProceduralCell> cell = GetCellInstance();
    if (!cell) return nullptr;
    cell->Host().SetPosition(GetCellPosition(address));
    // Must precede RegisterCell, which uses it as the key.
    cell->Address = address;
    // Makes a new cell rank as recent, so that one made outside the view is not the first to be
    // pruned.
    cell->Timestamp = Time::Now();
    cell->SetGrid(this);
    RegisterCell(cell);
    return cell;
}

Ref<ProceduralCell> ProceduralGrid::GetCellInstance() {
    const Ref<SceneObject> parent = CellParent();
    if (Playing()) return Pools::ObjectPool::GetComponentAt(CellPrefab, parent, true);
    return Objects::ObjectUtil::Instantiate(CellPrefab, parent);
}

void ProceduralGrid::RegisterCell(Ref<ProceduralCell> cell) {
    // GenerateCell looks the address up before it creates anything, so this catches direct calls
    // to CreateCell or RegisterCell.
    if (_cellLookup && _cellLookup->contains(cell->Address)) {
        Log::Info("ProceduralGrid.RegisterCell(): Ignoring known cell: {0}", cell->ToString());
        return;
    }
    EnsureExistingCells();
    _cells->push_back(cell);
    EnsureCellLookup();
    if (_spareEntries.empty()) {
        (*_cellLookup)[cell->Address] = cell;
        return;
    }
    AddressMap<Ref<ProceduralCell>>::node_type entry = std::move(_spareEntries.back());
    _spareEntries.pop_back();
    // The key can be changed only while the entry is outside the map. Both key and cell have to be
    // set before the insert, as the entry still carries its former address.
    entry.key() = cell->Address;
    entry.mapped() = cell;
    _cellLookup->insert(std::move(entry));
}

// Takes the entry out of the map without freeing it, which makes the iterator unusable there.
// Clearing the cell keeps a spare entry from holding on to a cell that has gone.
void ProceduralGrid::ForgetEntry(AddressMap<Ref<ProceduralCell>>::iterator entry) {
    _spareEntries.push_back(_cellLookup->extract(entry));
    _spareEntries.back().mapped() = nullptr;
}

// Removes every child of the cell parent and of the grid, whether a cell or not, so nothing else
// that must last may hang directly below them.
void ProceduralGrid::DestroyAllCells() {
    for (SceneObject* parent : {&CellParent(), &Host()}) {
        const std::vector<Ref<SceneObject>> children = parent->Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            Objects::ObjectUtil::CleanupImmediate(*child);
    }
    _generatedObjectCount = 0;
    // Unset rather than emptied, so that the next use scans the hierarchy again, even in play.
    _cells.reset();
    _cellLookup.reset();
    _hash.reset();
    _inactiveCells = 0;
}

// Always centres the bounds on the world's origin with a height of 4. A level of 200 by 100 gives
// x from -100 to 100 and z from -50 to 50; without a level manager the present width and depth
// stay.
void ProceduralGrid::ResizeGridBounds() {
    const Vector3 size =
        Levels::LevelManager::Instance() ? Levels::LevelManager::Instance()->Size() : GridBounds.Size();
    GridBounds = Bounds::FromSize({}, {size.x, 4, size.z});
}

void ProceduralGrid::StartAtRuntime() {
    if (Mode == GenerationMode::Runtime && !HasCellData()) {
        Log::Warning(
            "ProceduralGrid.StartAtRuntime(): Runtime grid has no saved placement data - this means the level will run "
            "less efficiently!");
    }
}

// A runtime grid discards the cells saved below it and builds its own, while an editor grid adopts
// them. The bounds have to be sized before the first focus step, which tests addresses against
// them.
void ProceduralGrid::Start() {
    if (Mode == GenerationMode::Runtime) {
        DestroyAllCells();
    } else {
        PopulateExistingCells();
    }
    if (UseGridBounds && AutoSizeBounds) ResizeGridBounds();
    if (Playing()) StartAtRuntime();
}

int32_t ProceduralGrid::GetObjectsInCircle(Vector3 position, float radius, std::vector<Ref<ProceduralObject>>& results,
                                           std::string_view placerId) {
    results.clear();
    // Only cells that exist are asked; none is made for a query. At x 10 with radius 4 and cells
    // 16 wide, 0.375 and 0.875 round to columns 0 and 1.
    ProceduralCellRange::FromCircle(position, radius, CellSize).ForEach([&](ProceduralCellAddress address) {
        if (const Ref<ProceduralCell> cell = TryGetCell(address))
            cell->AddObjectsInCircle(position, radius, results, placerId);
    });
    return static_cast<int32_t>(results.size());
}

std::vector<Ref<ProceduralObject>> ProceduralGrid::GetObjectsInCircle(Vector3 position, float radius,
                                                                      std::string_view placerId) {
    std::vector<Ref<ProceduralObject>> results;
    GetObjectsInCircle(position, radius, results, placerId);
    return results;
}

int32_t ProceduralGrid::RandomizeObjectsInCircle(Vector3 position, float radius) {
    const std::vector<Ref<ProceduralObject>> objects = GetObjectsInCircle(position, radius);
    for (const Ref<ProceduralObject>& object : objects) {
        // Comes from the global generator, so the result does not follow from the grid's seed.
        object->Seed = Math::Random::RandomUtil::Global.Range(INT32_MIN, INT32_MAX);
        object->Regenerate();
    }
    return static_cast<int32_t>(objects.size());
}

// Changes the number alone; cells already made keep what they hold.
void ProceduralGrid::Randomize() {
    Seed = Math::Random::RandomUtil::Global.Range(0, INT32_MAX);
}

bool ProceduralGrid::TryPlaceAt(Vector3 position, std::string_view placerId, Ref<ProceduralObject>& placed,
                                bool checkCanPlace) {
    placed = nullptr;
    if (!IsValidPosition(position)) return false;
    // Makes the cell if it is missing, but without placing its objects. The new cell stays even if
    // the placer is then not found.
    const Ref<ProceduralCell> cell = EnsureCellAt(position, false, false);
    const Ref<ProceduralPlacer> placer = cell ? cell->TryGetPlacer(placerId) : nullptr;
    return placer && placer->TryPlaceAt(position, placed, checkCanPlace);
}

float ProceduralGrid::GetPlacementProbabilityAt(Vector3 position, std::string_view placerId) {
    if (!IsValidPosition(position)) return 0;
    // Unlike TryPlaceAt, this makes no cell, so the probability is 0 where none exists yet.
    const Ref<ProceduralCell> cell = TryGetCellAt(position);
    const Ref<ProceduralPlacer> placer = cell ? cell->TryGetPlacer(placerId) : nullptr;
    return placer ? placer->GetPlacementProbabilityAt(position) : 0;
}

bool ProceduralGrid::RemoveObject(Ref<ProceduralObject> object, bool undoable) {
    const Ref<ProceduralPlacer> placer = object ? object->Placer() : nullptr;
    // The placer has to let go of the object before it is cleaned up; if the unlinking fails, the
    // object stays and the result is false.
    return placer && placer->UnlinkObject(object) && placer->CleanupObject(object, undoable);
}

int32_t ProceduralGrid::RemoveObjectsInCircle(Vector3 position, float radius, std::string_view placerId,
                                              bool undoable) {
    int32_t removed = 0;
    // Walks a list of its own, so removing objects from their placers does not disturb the loop.
    for (const Ref<ProceduralObject>& object : GetObjectsInCircle(position, radius, placerId)) {
        if (RemoveObject(object, undoable)) ++removed;
    }
    return removed;
}

void ProceduralGrid::SnapToGround() {
    // Copies the list, so that a change to the cells during the snapping cannot invalidate the
    // loop.
    for (const Ref<ProceduralCell>& cell : std::vector(Cells())) {
        if (cell) cell->SnapToGround();
    }
}

}
