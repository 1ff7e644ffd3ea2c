#include "framework/pools/ObjectPool.h"
#include "platform/render/Camera.h"
#include "platform/render/DiagnosticLines.h"
#include "support/Allocations.h"
#include "support/SceneTest.h"
#include "world/procedural/ProceduralGenerators.h"
#include "world/procedural/ProceduralGrid.h"
#include "world/procedural/ProceduralPlacer.h"

namespace Corvantis::Procedural {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Pair;

/// What a cell holds, as the player would see it.
struct Seen {
    std::string Name;
    Vector3 Position;
    float Yaw = 0;
    int32_t Seed = 0;

    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* out) {
    *out << fmt::format("{} at {} turned {} seeded {}", seen.Name, seen.Position, seen.Yaw, seen.Seed);
}

/// Cells of 16 with one placer of three ferns and rocks each, streamed around a camera that looks straight down.
class ProceduralGridTest : public SceneTest {
protected:
    ProceduralGridTest() {
        for (const char* name : {"Fern", "Rock"}) {
            AddFile(
                fmt::format("Grid/{}.json", name),
                R"({ "Components": [{ "Type": "ProceduralObject" }, { "Type": "ProceduralTransform", "ApplyRotation": true }] })");
        }
        AddFile("Grid/Cell.json", R"({ "Components": [{ "Type": "ProceduralCell" }], "Children": [
            { "Name": "Plants", "Components": [{ "Type": "ProceduralRectSpawner", "Seed": 5, "ConformToGround": false,
              "ObjectPrefabs": ["Grid/Fern", "Grid/Rock"], "QuantityRange": [3, 3], "Bounds": [-8, -8, 16, 16] }] }] })");
    }

    /// Gives the problems that the start logged.
    std::vector<std::string> Load(std::string_view gridFields = "") {
        LoadScene(fmt::format(R"(
            {{ "Name": "Pool", "Components": [{{ "Type": "ObjectPool" }}] }},
            {{ "Name": "Floor", "Layer": "Ground", "Components": [{{ "Type": "BoxCollider", "Size": [1000, 1, 1000], "Center": [0, -0.5, 0] }}] }},
            {{ "Name": "Camera", "Position": [0, 20, 0], "Rotation": [90, 0, 0], "Components": [
                {{ "Type": "Camera", "Orthographic": true, "OrthographicSize": 10 }},
                {{ "Type": "CameraController", "FocalPointLayerMask": "Ground" }}] }},
            {{ "Name": "Grid", "Components": [{{ "Type": "ProceduralGrid", "Seed": 7, "CellPrefab": "{}",
                "UseCameraFrustum": {} {} }}] }})",
                              CellName, Frustum, gridFields));
        RunFrames(2);
        return TakeProblems();
    }

    ProceduralGrid& Grid() { return At<ProceduralGrid>("Grid"); }

    bool Frustum = false;
    std::string CellName = "Grid/Cell";

    void LookAt(Vector3 point) {
        At("Camera").SetPosition(point + Vector3(0, 20, 0));
        RunFrames(2);
    }

    std::vector<ProceduralCellAddress> Addresses() {
        std::vector<ProceduralCellAddress> addresses;
        for (const Ref<ProceduralCell>& cell : Grid().Cells()) {
            if (cell->IsActive()) addresses.push_back(cell->Address);
        }
        std::ranges::sort(addresses, [](auto a, auto b) { return a.CompareTo(b) < 0; });
        return addresses;
    }

    std::vector<Seen> Contents(ProceduralCellAddress address) {
        std::vector<Seen> seen;
        const Ref<ProceduralCell> cell = Grid().TryGetCell(address);
        for (const Ref<ProceduralObject>& object : cell->Placers().front()->Placed()) {
            seen.push_back(
                {object->Host().Name(), object->Host().Position(), object->Host().EulerAngles().y, object->Seed});
        }
        return seen;
    }
};

TEST_F(ProceduralGridTest, AddressesRoundHalvesToTheEvenCell) {
    Load();
    const std::pair<Vector3, ProceduralCellAddress> cases[] = {
        {{8, 0, 0}, {0, 0}},    {{24, 0, 0}, {2, 0}},    {{-8, 0, 0}, {0, 0}},
        {{9, 5, -40}, {1, -2}}, {{-25, 0, 24}, {-2, 2}},
    };
    for (const auto& [position, address] : cases) EXPECT_EQ(Grid().GetAddressAt(position), address) << position.x;
    EXPECT_EQ(Grid().GetCellPosition({3, -2}), Vector3(48, 0, -32));

    EXPECT_EQ(ProceduralCellAddress(1, 2).GetHashCode(), 100002);
    EXPECT_EQ(ProceduralCellAddress(5, 1).CompareTo({0, 2}), -1);
    EXPECT_EQ(ProceduralCellAddress(0, 2).CompareTo({5, 1}), 1);
    EXPECT_EQ(ProceduralCellAddress::From(2, 1), ProceduralCellAddress(1, 2));
    EXPECT_EQ(Grid().TryGetCell({0, 0})->ToString(), "Cell [0, 0]");
}

TEST_F(ProceduralGridTest, TheFocusDecidesWhichCellsStand) {
    Load();
    using A = ProceduralCellAddress;
    EXPECT_THAT(Addresses(),
                ElementsAre(A{-1, -1}, A{0, -1}, A{1, -1}, A{-1, 0}, A{0, 0}, A{1, 0}, A{-1, 1}, A{0, 1}, A{1, 1}));
    LookAt({8, 0, 8});
    EXPECT_THAT(Addresses(), ElementsAre(A{0, 0}, A{1, 0}, A{0, 1}, A{1, 1}));
    // The cells that went out of view went back to the pool in the same frame.
    EXPECT_EQ(Grid().Cells().size(), 4u);
    EXPECT_EQ(Grid().GeneratedObjectCount(), 12);
}

TEST_F(ProceduralGridTest, OneCellsDrawsArePinned) {
    Load();
    // Worked out apart from the game, from the rules of xxHash32 and of the shift generator: the grid's seed 7 and the
    // key 1026 give the cell its seed, its first integer mixed with the placer's 5 seeds the placer, and each position
    // in tenths seeds its object.
    EXPECT_EQ(Grid().GetCellSeed({1, 2}), 2136403977);
    LookAt({16, 0, 32});
    const std::vector<Seen> seen = Contents({1, 2});
    ASSERT_EQ(seen.size(), 3u);
    const Seen expected[] = {
        {"Rock", {17.375267f, 0, 25.357840f}, 348.95560f, -746452765},
        {"Rock", {20.399916f, 0, 39.210564f}, 15.153186f, -1868365683},
        {"Fern", {14.638185f, 0, 38.502522f}, 278.82053f, 616934959},
    };
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].Name, expected[i].Name) << i;
        EXPECT_THAT(seen[i].Position, IsNear(expected[i].Position, 1e-4f)) << i;
        EXPECT_NEAR(DeltaAngle(seen[i].Yaw, expected[i].Yaw), 0, 1e-2f) << i;
        EXPECT_EQ(seen[i].Seed, expected[i].Seed) << i;
    }
}

TEST_F(ProceduralGridTest, ACellThatStreamsOutAndBackHoldsTheSame) {
    AddFile("Grid/Saved.json", R"({ "Type": "ProceduralGridData", "CellData": [
        { "Address": { "col": 0, "row": 0 }, "Placements": [{ "PlacerId": "Plants", "Placements": [
            { "Prefab": "Grid/Fern", "Position": [1, 0, 2], "Seed": 12345 },
            { "Prefab": "Grid/Rock", "Position": [-3, 0.5, 4] }] }] },
        { "Address": { "col": 1, "row": 0 }, "Placements": [{ "PlacerId": "Plants", "Placements": [] }] }] })");
    EXPECT_THAT(Load(R"(, "GridData": "Grid/Saved")"), testing::IsEmpty());
    const std::vector<Seen> saved = Contents({0, 0}), seeded = Contents({0, 1});
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].Position, Vector3(1, 0, 2));
    EXPECT_EQ(saved[0].Seed, 12345);
    EXPECT_EQ(saved[1].Name, "Rock");
    EXPECT_EQ(saved[1].Position, Vector3(-3, 0.5f, 4));
    EXPECT_NE(saved[1].Seed, 0);
    EXPECT_TRUE(Contents({1, 0}).empty());
    EXPECT_EQ(seeded.size(), 3u);

    // Far enough that every cell goes back to the pool, twice, so that the cells that come back are given the copies
    // that stood elsewhere in the meantime.
    LookAt({160, 0, 160});
    EXPECT_FALSE(Grid().TryGetCell({0, 0}));
    LookAt({320, 0, 320});
    LookAt({0, 0, 0});
    EXPECT_EQ(Contents({0, 0}), saved);
    EXPECT_EQ(Contents({0, 1}), seeded);
    EXPECT_TRUE(Contents({1, 0}).empty());
}

TEST_F(ProceduralGridTest, CellsThatStreamOutAndBackAllocateNothingOnceThePoolHoldsThem) {
    Load();
    const auto thereAndBack = [this] {
        const size_t before = AllocationCount();
        for (const float x : {48.0f, 96.0f, 48.0f, 0.0f}) LookAt({x, 0, 0});
        return AllocationCount() - before;
    };
    thereAndBack();
    EXPECT_EQ(thereAndBack(), 0);
    EXPECT_EQ(Addresses().size(), 9u);
    EXPECT_EQ(Contents({0, 0}).size(), 3u);
}

TEST_F(ProceduralGridTest, PruningKeepsTheHiddenCellsSeenLast) {
    Load(R"(, "MaxInactiveCells": 3)");
    LookAt({16, 0, 0});
    // Columns -1 went out of view; all three were seen at the same time, so none has to go.
    EXPECT_EQ(Grid().Cells().size(), 12u);
    LookAt({32, 0, 0});
    // Six hidden: the three of column -1 were seen longest ago.
    EXPECT_EQ(Grid().Cells().size(), 12u);
    for (int row = -1; row <= 1; ++row) {
        EXPECT_FALSE(Grid().TryGetCell({-1, row}));
        EXPECT_TRUE(Grid().TryGetCell({0, row}));
    }
}

TEST_F(ProceduralGridTest, GridBoundsKeepCellsWhoseCentresLieInside) {
    Load(
        R"(, "UseGridBounds": true, "AutoSizeBounds": false, "GridBounds": { "Center": [0, 0, 0], "Size": [32, 4, 48] })");
    using A = ProceduralCellAddress;
    LookAt({16, 0, 16});
    // Column 1 stands on the edge at x 16; column 2 and row 2 lie outside, though they overlap the bounds.
    EXPECT_THAT(Addresses(), ElementsAre(A{0, 0}, A{1, 0}, A{0, 1}, A{1, 1}));
}

TEST_F(ProceduralGridTest, ACameraThatLooksAwayKeepsCellsOutOfItsView) {
    Frustum = true;
    Load();
    // The camera sees two units around its focus, all within the middle cell.
    At<Camera>("Camera").OrthographicSize = 2;
    At("Camera").SetPosition({0, 20, 0});
    RunFrames(2);
    using A = ProceduralCellAddress;
    EXPECT_THAT(Addresses(), ElementsAre(A{0, 0}));
}

TEST_F(ProceduralGridTest, AFocusThatIsNotAPointLeavesTheCellsAlone) {
    Load();
    const size_t before = Grid().Cells().size();
    for (const float bad : {NAN, INFINITY, 3e38f}) {
        Grid().SetFocus({bad, 0, bad}, true, false);
        Grid().UpdateCells();
        Grid().PruneInactiveCells();
    }
    // The huge one is a point, far away: it has a cell of its own at the last address, and nothing overflowed.
    EXPECT_EQ(Grid().GetAddressAt({3e38f, 0, NAN}), ProceduralCellAddress(INT32_MAX, 0));
    EXPECT_EQ(Grid().GetAddressAt({-3e38f, 0, 0}), ProceduralCellAddress(INT32_MIN, 0));
    EXPECT_EQ(Grid().Cells().size(), 1u);
    EXPECT_TRUE(Grid().TryGetCell({INT32_MAX, INT32_MAX}));
    LookAt({0, 0, 0});
    EXPECT_EQ(Grid().Cells().size(), before);
}

TEST_F(ProceduralGridTest, ACopyHandedToAnotherCellStaysThereWhenItsFirstCellGoes) {
    Load();
    const Ref<ProceduralObject> taken = Grid().TryGetCell({0, 0})->Placers().front()->Placed().front();
    // Broken during play, it went back to the pool while its cell still stood.
    Pools::ObjectPool::Cleanup(taken);
    LookAt({48, 0, 0});
    EXPECT_FALSE(Grid().TryGetCell({0, 0}));
    ASSERT_TRUE(taken->Host().IsActive());
    const Ref<ProceduralCell> now = taken->Cell();
    EXPECT_GE(now->Address.col, 2);
    EXPECT_TRUE(now->Placers().front()->HasPlaced(taken));
    EXPECT_EQ(taken->Host().Parent().Get(), &now->Placers().front()->Host());
}

TEST_F(ProceduralGridTest, PlacersAskTheFiltersOnTheirObject) {
    // Every position is at height 0, which the first filter refuses unless it does not count while playing.
    for (const auto& [applied, placed] :
         {std::pair("Always", 0), {"RuntimeOnly", 0}, {"EditorOnly", 27}, {"Never", 27}}) {
        CellName = fmt::format("Grid/{}Cell", applied);
        AddFile(CellName + ".json", fmt::format(R"({{ "Components": [{{ "Type": "ProceduralCell" }}], "Children": [
            {{ "Name": "Plants", "Components": [{{ "Type": "ProceduralRectSpawner", "ConformToGround": false,
              "ObjectPrefabs": ["Grid/Fern"], "QuantityRange": [3, 3], "Bounds": [-8, -8, 16, 16] }},
              {{ "Type": "HeightFilter", "Applied": "{}", "HeightRange": [1, 2] }}, {{ "Type": "HeightFilter" }}] }}] }})",
                                                applied));
        Load();
        EXPECT_EQ(Grid().GeneratedObjectCount(), placed) << applied;
    }
}

TEST_F(ProceduralGridTest, PositionsAreHashedInTenthsRoundedDown) {
    Load();
    ProceduralPlacer& placer = *Grid().TryGetCell({0, 0})->Placers().front();
    const int32_t seed = placer.ComputeSeedAt({1.25f, 0, -0.05f});
    EXPECT_EQ(placer.ComputeSeedAt({1.29f, 0.01f, -0.01f}), seed);
    EXPECT_NE(placer.ComputeSeedAt({1.25f, 0, 0}), seed);
    EXPECT_NE(placer.ComputeSeedAt({1.19f, 0, -0.05f}), seed);
}

TEST_F(ProceduralGridTest, GizmosShowTheBoundsTheFocusAndTheSelectedCell) {
    Load(R"(, "GridGizmos": "Always", "CellGizmos": "Selected")");
    // The ends of the lines of each colour, in x and z.
    std::map<std::array<float, 4>, std::vector<std::pair<float, float>>> seen;
    const auto key = [](Color color) { return std::array{color.r, color.g, color.b, color.a}; };
    Service<DiagnosticLines>().GizmoLineDrawn.Add(this, [&](const DiagnosticLine& line) {
        for (const Vector3& end : {line.Start, line.End}) seen[key(line.Color)].emplace_back(end.x, end.z);
    });
    // Lowest x and z, then highest.
    const auto extent = [&](Color color) {
        Vector4 ends{INFINITY, INFINITY, -INFINITY, -INFINITY};
        for (const auto& [x, z] : seen[key(color)]) {
            ends = {std::min(ends.x, x), std::min(ends.y, z), std::max(ends.z, x), std::max(ends.w, z)};
        }
        return ends;
    };
    Service<DiagnosticLines>().Selection = &Grid().TryGetCell({1, 0})->Host();
    Service<DiagnosticLines>().DrawGizmos();
    EXPECT_THAT(extent(Color::Cyan), IsNear(Vector4(-64, -64, 64, 64), 1e-3f));
    EXPECT_THAT(extent(Color::Green), IsNear(Vector4(-12, -12, 12, 12), 1e-3f));
    EXPECT_THAT(extent(Color::White), IsNear(Vector4(8, -8, 24, 8), 1e-3f));
    EXPECT_EQ(seen.size(), 3u) << "the cells that are not selected draw nothing";
    Service<DiagnosticLines>().Selection = nullptr;
}

TEST_F(ProceduralGridTest, ACellWhoseAddressIsKnownIsLeftOutAndOnlyNoted) {
    Load();
    const size_t count = Grid().Cells().size();
    Grid().RegisterCell(Grid().TryGetCell({0, 0}));
    EXPECT_EQ(Grid().Cells().size(), count);
    EXPECT_EQ(LogLines.back(), "ProceduralGrid.RegisterCell(): Ignoring known cell: Cell [0, 0]");
}

TEST_F(ProceduralGridTest, ARuntimeGridWithoutSavedPlacementsSaysSo) {
    EXPECT_THAT(Load(), ElementsAre(testing::HasSubstr("Runtime grid has no saved placement data")));
}

}
}
