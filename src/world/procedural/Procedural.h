#pragma once

#include "framework/random/RandomNumberGenerator.h"
#include "world/procedural/ProceduralGridData.h"

namespace Corvantis::Procedural {

class ProceduralCell;
class ProceduralCellContainer;
class ProceduralGrid;
class ProceduralPlacer;

/// Turns one seed into content, and can take it away and make it again exactly. Generators are only driven from above:
/// the grid generates its cells, and groups their generators.
class Procedural : public Component {
public:
    /// Seeded at each generation; none until the first.
    std::unique_ptr<Math::Random::RandomNumberGenerator> Random;

    static void Describe(TypeBuilder<Procedural>& type);

    /// The nearest above, else that of the nearest container above. Cached.
    Ref<ProceduralGrid> Grid();
    void SetGrid(Ref<ProceduralGrid> value) { SetGridValue(value); }
    virtual Ref<ProceduralCell> Cell();
    void SetCell(Ref<ProceduralCell> value) { SetCellValue(value); }
    Ref<ProceduralCellContainer> Container();

    /// Its flag, or anything that it made.
    bool Generated() { return _generated || GeneratedObjectCount() > 0; }
    void SetGenerated(bool generated) { _generated = generated; }
    virtual int32_t GeneratedObjectCount() { return 0; }
    bool IsEmpty() { return GeneratedObjectCount() == 0; }

    /// `place` tells placers whether to place their objects; the rest pass it on.
    virtual void Generate(int32_t seed, bool place);
    virtual void Degenerate() { _generated = false; }
    /// With the seed of the last generation. Only what has generated.
    virtual void Regenerate();
    /// Returns how many it added.
    virtual int32_t AddObjectsInCircle([[maybe_unused]] Vector3 position, [[maybe_unused]] float radius,
                                       [[maybe_unused]] std::vector<Ref<ProceduralObject>>& results,
                                       [[maybe_unused]] std::string_view placerId = {}) {
        return 0;
    }
    /// Seeds the stream as a generation would, without counting as one.
    void PopulateRandomSeed(int32_t seed);

protected:
    virtual void SetGridValue(Ref<ProceduralGrid> value) { _grid = value; }
    virtual void SetCellValue(Ref<ProceduralCell> value) { _cell = value; }

private:
    Ref<ProceduralGrid> _grid;
    Ref<ProceduralCell> _cell;
    Ref<ProceduralCellContainer> _container;
    bool _generated = false;
};

/// Hands the generators on its own object and on its direct children the integers of its stream in turn, so that the
/// i-th always gets the i-th.
class ProceduralGroup : public Procedural {
public:
    static void Describe(TypeBuilder<ProceduralGroup>& type) { type.Base<Procedural>(); }

    /// Collected again at each use while there are none.
    const std::vector<Ref<Procedural>>& Generators();
    void PopulateGenerators();

    int32_t GeneratedObjectCount() override;
    void Generate(int32_t seed, bool place) override;
    void Degenerate() override;
    int32_t AddObjectsInCircle(Vector3 position, float radius, std::vector<Ref<ProceduralObject>>& results,
                               std::string_view placerId = {}) override;

protected:
    void SetGridValue(Ref<ProceduralGrid> value) override;
    void SetCellValue(Ref<ProceduralCell> value) override;

private:
    std::optional<std::vector<Ref<Procedural>>> _generators;
};

/// What a placer places. It keeps the seed of its last generation, which saved placements store.
class ProceduralObject : public ProceduralGroup {
public:
    int32_t Seed = 0;

    static void Describe(TypeBuilder<ProceduralObject>& type);

    /// The nearest above when the cached one is gone.
    Ref<ProceduralPlacer> Placer();
    void SetPlacer(Ref<ProceduralPlacer> placer) { _placer = placer; }

    void Generate(int32_t seed, bool place) override;
    void Generate() { Generate(Seed, true); }
    /// Also what has never generated.
    void Regenerate() override;
    /// A seed from the global sequence, in [-2^31, 2^31 - 1).
    void Randomize(bool regenerate = false);

    /// Its placer's record of it in this cell's saved data.
    ProceduralPlacement* TryGetPlacement(bool create);
    void SavePlacementData();
    bool MoveToCell(Ref<ProceduralCell> targetCell);

private:
    void PopulatePlacer();

    Ref<ProceduralPlacer> _placer;
};

}
