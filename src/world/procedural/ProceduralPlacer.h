#pragma once

#include "framework/random/HashFunction.h"
#include "world/filters/PositionFilter.h"
#include "world/procedural/Procedural.h"

namespace Corvantis::Procedural {

/// Chooses a template for one object placed at a chosen point.
class ProceduralObjectSource {
public:
    virtual ~ProceduralObjectSource() = default;
    virtual Ref<ProceduralObject> SelectProceduralObject() = 0;
};

/// Puts copies of templates into its cell: those that the level's saved placements list for it, or else those that its
/// stream draws. Each copy is generated with a seed of its own, stored or taken from its position.
class ProceduralPlacer : public Procedural, public ProceduralObjectSource {
public:
    int32_t Seed = 0;  ///< Mixed into every seed that it receives.
    bool ConformToGround = true;
    LayerMask GroundLayerMask;  ///< Empty: the ground layer.

    static void Describe(TypeBuilder<ProceduralPlacer>& type);

    /// Its object's name unless one is given.
    const std::string& Id();
    /// What it has placed and not yet removed.
    std::vector<Ref<ProceduralObject>>& Placed();
    void SetPlaced(std::vector<Ref<ProceduralObject>> placed) { _placed = std::move(placed); }
    void PopulatePlaced();
    /// Those on its own object.
    const Corvantis::Filters::FilterList& Filters();

    /// Only in a cell that has saved data; the cell's data is never made here.
    ProceduralPlacements* TryGetPlacements(bool create);
    ProceduralPlacements* Placements() { return TryGetPlacements(false); }

    int32_t GeneratedObjectCount() override;
    void Generate(int32_t seed, bool place) override;
    /// Cleans up only what is still its own: a copy that went back to the pool may have been handed to another cell.
    void Degenerate() override;
    int32_t AddObjectsInCircle(Vector3 position, float radius, std::vector<Ref<ProceduralObject>>& results,
                               std::string_view placerId = {}) override;

    virtual void PlaceObjectsFromSeed() = 0;
    /// As stored: no filter and no ground.
    virtual void PlaceObjectsFromData(ProceduralPlacements& data);
    virtual void PlaceObject(ProceduralPlacement& placement);
    Ref<ProceduralObject> PlaceObject(Ref<ProceduralObject> original, Vector3 position, int32_t seed);
    Ref<ProceduralObject> GeneratePlacedObject(Ref<ProceduralObject> placed, Vector3 position, int32_t seed);
    Ref<ProceduralObject> GetObjectInstance(Ref<ProceduralObject> original, Vector3 position, Quaternion rotation);
    /// From the position in tenths of a unit, under the seed of the last generation.
    int32_t ComputeSeedAt(Vector3 position);

    /// 0 outside the grid.
    float GetPlacementProbabilityAt(Vector3 position);
    /// Always draws exactly one number.
    virtual bool CanPlaceAt(Vector3 position);
    bool TryPlaceAt(Vector3 position, Ref<ProceduralObject>& placed, bool checkCanPlace,
                    ProceduralObjectSource* source = nullptr, int32_t seed = 0);
    Vector3 GetPointOnGround(Vector3 position) const;

    virtual bool CleanupObject(Ref<ProceduralObject> object, bool undoable = false);
    bool HasPlaced(Ref<ProceduralObject> object);
    bool UnlinkObject(Ref<ProceduralObject> placed);
    bool RemoveObject(Ref<ProceduralObject> placed, bool undoable = false);
    bool RemoveObjectWithUndo(Ref<ProceduralObject> placed) { return RemoveObject(placed, true); }
    Ref<ProceduralObject> EnsureObjectIsPlaced(Ref<ProceduralObject> placed);
    bool MoveObjectToCell(Ref<ProceduralObject> object, Ref<ProceduralCell> targetCell);

    void SnapToGround();
    virtual void SnapToGround(Ref<ProceduralObject> object) = 0;
    /// Records its present objects in the grid's data.
    void Save();
    void Randomize();

private:
    std::string _id;
    Math::Random::XXHash _hash{0};
    static inline std::array<int32_t, 3> _pos{};  ///< Shared by every placer, and filled within one call.
    std::optional<std::vector<Ref<ProceduralObject>>> _placed;
    std::optional<Corvantis::Filters::FilterList> _filters;
};

class ProceduralSpawner : public ProceduralPlacer {
public:
    static void Describe(TypeBuilder<ProceduralSpawner>& type) { type.Base<ProceduralPlacer>(); }

    void PlaceObjectsFromSeed() override { SpawnObjects(); }
    virtual void SpawnObjects() = 0;
    /// None where it may not place.
    Ref<ProceduralObject> SpawnObject(Ref<ProceduralObject> original, Vector3 position, int32_t seed);
};

/// Scatters a drawn number of objects over a rectangle around itself.
class ProceduralRectSpawner : public ProceduralSpawner {
public:
    std::vector<Ref<ProceduralObject>> ObjectPrefabs;
    bool UseWeightedRandomSelection = false;  ///< Only for objects placed at a chosen point.
    std::vector<float> ObjectWeights;         ///< One for each template.
    Vector2 QuantityRange;                    ///< The number drawn is cut to a whole one.
    bool UseQuantityDistribution = false;
    Curve QuantityDistribution;  ///< Over the range, 0..1.
    Rect Bounds;                 ///< In x and z, from the placer's position.

    static void Describe(TypeBuilder<ProceduralRectSpawner>& type);

    using ProceduralPlacer::SnapToGround;
    Ref<ProceduralObject> SelectProceduralObject() override;
    void SpawnObjects() override;
    void SnapToGround(Ref<ProceduralObject> object) override;
};

}
