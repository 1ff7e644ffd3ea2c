/*
 * Times frames in which a camera circles over a procedural island while its grid streams cells in
 * and out. Placements writes the saved placements as JSON, Island files them with a scene that
 * refers to them, loads it and runs it in, and each Step moves the camera and runs one frame. The
 * benchmark compares the grid's cells before and after a step to pick out the frames that brought
 * in a new cell, and reports the slowest of these beside the average.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <set>

#include "app/GameTypes.h"
#include "platform/content/ContentFiles.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneLoader.h"
#include "world/procedural/ProceduralGrid.h"

namespace Corvantis {
namespace {

using Procedural::ProceduralCell;
using Procedural::ProceduralGrid;

// The shore's own cells and templates, over an island of 8 by 8 cells of 16 units, or one with ten times its area and
// ten times its placements. The camera runs a loop around the middle at a creature's speed, near enough that all it
// sees of either island is land.
constexpr int32_t IslandSide = 8;
constexpr int32_t PerPlacer = 3;
constexpr float CellSize = 16, Speed = 7, LoopRadius = 20;
constexpr std::array Placers{"Plants", "Trees", "Shore", "Rocks"};
constexpr std::array Templates{"Fern", "Grass", "Flowers", "FlowersBlue", "Bush", "Tree",
                               "Palm", "Shell", "Pebbles", "Driftwood",   "Rock", "Boulder"};

// The scale multiplies the area, so the side grows with its root: scale 10 gives 8 * 3.162 = 25.3,
// rounded to 25, and thus 625 cells against 64.
int32_t SideFor(int64_t scale) {
    return static_cast<int32_t>(std::lround(IslandSide * std::sqrt(static_cast<double>(scale))));
}

/// Saved placements for every cell, the same for each cell at a scale.
std::string Placements(int32_t side) {
    std::string cells;
    // Runs on through all cells, and decides both where a thing lies and which template it has. A
    // cell takes 4 * 3 = 12 numbers and there are 12 templates, so every cell holds each template
    // once.
    int32_t next = 0;
    // Handles odd sides too: 8 gives rows -4 to 3, and 25 gives -12 to 12.
    for (int32_t row = -side / 2; row < side - side / 2; ++row) {
        for (int32_t col = -side / 2; col < side - side / 2; ++col) {
            std::string placers;
            for (const char* placer : Placers) {
                std::string placed;
                for (int32_t i = 0; i < PerPlacer; ++i, ++next) {
                    // Cells are centred on multiples of 16, so the offset runs from -8 to 8:
                    // column -4 holds x from -72 to -56.
                    const float x =
                        col * CellSize + static_cast<float>(std::fmod(next * 0.7548776662, 1.0) - 0.5) * CellSize;
                    const float z =
                        row * CellSize + static_cast<float>(std::fmod(next * 0.5698402910, 1.0) - 0.5) * CellSize;
                    // The comma goes before every entry but the first, here and in the two lists
                    // around it.
                    placed += Format(R"({0}{{ "Prefab": "World/Vegetation/{1}", "Position": [{2}, 0, {3}] }})",
                                     placed.empty() ? "" : ",", Templates[next % Templates.size()], x, z);
                }
                placers += Format(R"({0}{{ "PlacerId": "{1}", "Placements": [{2}] }})", placers.empty() ? "" : ",",
                                  placer, placed);
            }
            cells += Format(R"({0}{{ "Address": {{ "col": {1}, "row": {2} }}, "Placements": [{3}] }})",
                            cells.empty() ? "" : ",", col, row, placers);
        }
    }
    return Format(R"({{ "CellData": [{0}] }})", cells);
}

// Owns the engine and the loaded scene. The engine comes first among the members, because the
// constructor's body already needs it to file and load the content.
struct Island {
    explicit Island(int64_t scale)
        : Engine({.AssetFolders = {Engine::FolderBesideProgram("assets")}, .IsRepeatable = true}) {
        const float size = static_cast<float>(SideFor(scale)) * CellSize;
        Service<ContentFiles>().Add("Bench/Placements.json", Placements(SideFor(scale)));
        // The bounds are one cell wider than the island and shifted by half a cell, since the
        // cells lie unevenly about the origin. At scale 1 they run from -80 to 64 round cells that
        // cover -72 to 56. The floor is 1 thick with its centre at -0.5, which puts its top at
        // height 0.
        Service<ContentFiles>().Add("Scenes/Bench.json", Format(R"({{ "Children": [
            {{ "Name": "Pool", "Components": [{{ "Type": "ObjectPool" }}] }},
            {{ "Name": "Floor", "Layer": "Ground", "Components": [
                {{ "Type": "BoxCollider", "Size": [{0}, 1, {0}], "Center": [0, -0.5, 0] }}] }},
            {{ "Name": "Camera", "Position": [0, 30, -20], "Rotation": [55, 0, 0], "Components": [
                {{ "Type": "Camera", "FieldOfView": 30 }}, {{ "Type": "CameraController", "FocalPointLayerMask": "Ground" }}] }},
            {{ "Name": "Grid", "Components": [{{ "Type": "ProceduralGrid", "CellPrefab": "World/Vegetation/Cell",
                "MaxInactiveCells": 12, "FocusBounds": {{ "Center": [0, 0, 0], "Size": [72, 4, 64] }},
                "UseGridBounds": true, "AutoSizeBounds": false,
                "GridBounds": {{ "Center": [-8, 0, -8], "Size": [{0}, 4, {0}] }}, "GridData": "Bench/Placements" }}] }}] }})",
                                                                size + CellSize));
        Service<SceneLoader>().LoadNow("Bench");
        Grid = FindComponent<ProceduralGrid>();
        Camera = FindObject("Camera");
        // Two seconds of frames, so that the first filling of the grid is not timed.
        for (int frame = 0; frame < 120; ++frame) Step();
    }

    void Step() {
        // Time moves by a fixed step and not by the clock, so the camera takes the same path on a
        // slow machine. At 7 / 20 = 0.35 radians a second a loop lasts about 18 seconds.
        Time += 1.0 / 60;
        const double angle = Time * Speed / LoopRadius;
        Camera->SetPosition(Vector3(std::cos(angle), 0, std::sin(angle)) * LoopRadius + Vector3(0, 30, -20));
        Engine.RunFrame(1.0 / 60);
    }

    Corvantis::Engine Engine;
    Ref<ProceduralGrid> Grid;
    Ref<SceneObject> Camera;
    double Time = 0;
};

void StreamedIslandFrame(benchmark::State& state) {
    RegisterGameTypes();
    Island island(state.range());
    double slowestStreaming = 0;
    int64_t streaming = 0;
    for ([[maybe_unused]] auto round : state) {
        // Listing the cells is bookkeeping of the benchmark and must stay out of the frame's time.
        state.PauseTiming();
        std::set<uint64_t> before;
        for (const Ref<ProceduralCell>& cell : island.Grid->Cells()) before.insert(cell.Identity().Bits());
        state.ResumeTiming();

        // A clock of its own, because the benchmark's timer gives only an average and the slowest
        // frame is wanted as well.
        const auto start = std::chrono::steady_clock::now();
        island.Step();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        state.PauseTiming();
        // Cells are told apart by identity, so one new cell is enough even if the number of cells
        // stays the same because another left.
        if (std::ranges::any_of(island.Grid->Cells(), [&](const Ref<ProceduralCell>& cell) {
                return !before.contains(cell.Identity().Bits());
            })) {
            ++streaming;
            slowestStreaming = std::max(slowestStreaming, seconds);
        }
        state.ResumeTiming();
    }
    // 8 * 8 * 4 * 3 = 768 at scale 1, and 25 * 25 * 4 * 3 = 7500 at scale 10.
    state.counters["placements"] =
        static_cast<double>(SideFor(state.range()) * SideFor(state.range()) * std::ssize(Placers) * PerPlacer);
    island.Grid->ResetGeneratedObjectCount();
    state.counters["objects_standing"] = island.Grid->GeneratedObjectCount();
    state.counters["streaming_frames"] = static_cast<double>(streaming);
    state.counters["slowest_streaming_ms"] = slowestStreaming * 1000;
}
// 3000 frames are 50 seconds of movement, a little under three loops.
BENCHMARK(StreamedIslandFrame)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}
}
