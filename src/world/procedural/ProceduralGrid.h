#pragma once

#include "framework/debugging/GizmoDrawer.h"
#include "framework/random/HashFunction.h"
#include "world/generators/Generator.h"
#include "world/procedural/ProceduralCell.h"
#include "world/procedural/ProceduralCellRange.h"

namespace Corvantis {
class Camera;
}

namespace Corvantis::Procedural {

enum class GenerationMode { Runtime, Editor };
using Gizmo::GizmoDisplayMode;
// For authoring tools; the grid does not read them.
enum class GridEditTool { None, Paint, Randomize, Erase };
enum class GridEraseMode { Everything, SinglePlacer };

/// Covers the level with equal cells in x and z. At run time it makes, shows and hides cells around the camera's focus
/// after every frame's updates, and hands the oldest hidden ones back to the pool.
///
/// Cells are placed from the grid's own position, but the focus and the circles are measured in the world, as are the
/// bounds that the level sizes: a grid belongs at the world's origin.
class ProceduralGrid : public Generators::Generator {
public:
    int32_t Seed = 0;
    Vector2 CellSize{16, 16};  ///< Along x, then z.
    float CellHeight = 5;      ///< Of the box that is tested against the view.
    Ref<ProceduralCell> CellPrefab;
    Ref<ProceduralCellContainer> CellContainer;
    GenerationMode Mode = GenerationMode::Runtime;
    bool AutoGenerateInEditor = false;
    bool CleanupInactiveCells = true;
    int32_t MaxInactiveCells = 0;  ///< Hidden cells kept before the oldest go.
    bool UseCameraFocus = true;
    bool UseCameraFrustum = true;
    Bounds FocusBounds = Bounds::FromSize({}, {24, 4, 24});  ///< Moves with the focus.
    bool UseGridBounds = false;
    bool AutoSizeBounds = true;  ///< From the level's size, at start.
    Bounds GridBounds = Bounds::FromSize({}, {128, 4, 128});
    GizmoDisplayMode GridGizmos = GizmoDisplayMode::None;
    GizmoDisplayMode CellGizmos = GizmoDisplayMode::None;
    Ref<ProceduralGridData> GridData;

    static void Describe(TypeBuilder<ProceduralGrid>& type);

    bool IsGeneratedAtRuntime() const { return Mode == GenerationMode::Runtime; }
    bool IsGeneratedInEditor() const { return Mode == GenerationMode::Editor; }
    Ref<ProceduralGridData> Data() const { return GridData; }
    bool HasCellData() const { return GridData && !GridData->CellData.empty(); }

    const std::vector<Ref<ProceduralCell>>& Cells();
    const AddressMap<Ref<ProceduralCell>>& CellLookup();
    const Math::Random::HashFunction& Hash();
    SceneObject& CellParent();

    virtual int32_t GeneratedObjectCount();
    int32_t GetGeneratedObjectCount() { return GeneratedObjectCount(); }
    void ResetGeneratedObjectCount() { _generatedObjectCount = 0; }

    // Addresses are relative to the grid's own position.

    ProceduralCellAddress GetAddressAt(Vector3 position) const;
    /// At height 0; a cell is centred on it.
    Vector3 GetCellPosition(ProceduralCellAddress address) const;
    void GetCellBounds(ProceduralCellAddress address, Bounds& bounds) const;
    int32_t GetCellSeed(ProceduralCellAddress address);
    /// Only x and z count.
    bool IsValidPosition(Vector3 position) const;
    bool IsValidAddress(ProceduralCellAddress address) const { return IsValidPosition(GetCellPosition(address)); }
    bool CanPlaceAt(Vector3 position) const { return IsValidPosition(position); }
    bool IsAddressVisible(ProceduralCellAddress address);
    bool IsCellVisible(const ProceduralCell& cell) { return IsAddressVisible(cell.Address); }
    bool IsAddressOnCamera(ProceduralCellAddress address);

    Ref<ProceduralCell> TryGetCell(ProceduralCellAddress address);
    Ref<ProceduralCell> TryGetCellAt(Vector3 position) { return TryGetCell(GetAddressAt(position)); }
    Ref<ProceduralCell> EnsureCellAt(Vector3 position, bool place, bool regenerate);
    Ref<ProceduralCell> GenerateCell(ProceduralCellAddress address, bool place, bool regenerate);

    // Streaming, in the order of each frame's step.

    void UpdateFocus();
    void SetFocusFromCamera();
    void SetFocusFromGrid();
    void SetFocus(Vector3 focus, bool place, bool regenerate);
    void GenerateCellRange(const Bounds& box, bool place, bool regenerate);
    void UpdateCells();
    bool UpdateCell(ProceduralCell& cell);
    void PruneInactiveCells();
    void RemoveCell(Ref<ProceduralCell> cell);
    bool CleanupCell(Ref<ProceduralCell> cell);

    void EnsureExistingCells();
    void PopulateExistingCells();
    void EnsureCellLookup();
    void PopulateCellLookup();
    Ref<ProceduralCell> CreateCell(ProceduralCellAddress address);
    Ref<ProceduralCell> GetCellInstance();
    void RegisterCell(Ref<ProceduralCell> cell);
    void DestroyAllCells();
    void ResizeGridBounds();
    void StartAtRuntime();
    // For authoring tools.
    void MarkDataModified() {}
    void CreateGridData() {}

    // For authoring tools: they go through the cells' placers.

    int32_t GetObjectsInCircle(Vector3 position, float radius, std::vector<Ref<ProceduralObject>>& results,
                               std::string_view placerId = {});
    std::vector<Ref<ProceduralObject>> GetObjectsInCircle(Vector3 position, float radius,
                                                          std::string_view placerId = {});
    int32_t RandomizeObjectsInCircle(Vector3 position, float radius);
    void Randomize();
    bool TryPlaceAt(Vector3 position, std::string_view placerId, Ref<ProceduralObject>& placed, bool checkCanPlace);
    float GetPlacementProbabilityAt(Vector3 position, std::string_view placerId);
    bool RemoveObject(Ref<ProceduralObject> object, bool undoable = false);
    int32_t RemoveObjectsInCircle(Vector3 position, float radius, std::string_view placerId = {},
                                  bool undoable = false);
    void SnapToGround();

private:
    void Start() override;
    void LateUpdate() override;
    void OnDrawGizmos() override;
    void ForgetEntry(AddressMap<Ref<ProceduralCell>>::iterator entry);

    ProceduralCellRange _visibleRange;
    std::optional<std::vector<Ref<ProceduralCell>>> _cells;
    std::optional<AddressMap<Ref<ProceduralCell>>> _cellLookup;
    /// The look-up's entries for cells that went, which the next cells take over, so that streaming leaves the heap
    /// alone once the grid has seen as many cells at once as it ever will.
    std::vector<AddressMap<Ref<ProceduralCell>>::node_type> _spareEntries;
    int32_t _inactiveCells = 0;
    std::optional<Math::Random::XXHash> _hash;
    int32_t _generatedObjectCount = 0;
    Ref<Camera> _camera;
    Frustum _frustum;
    Bounds _cellBounds;
    std::vector<Ref<ProceduralCell>> _hiddenScratch;  ///< Reused by the pruning.
};

}
