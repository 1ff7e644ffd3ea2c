/*
 * Bakes small content folders into asset folders and checks the results, the counts and the log.
 * The fixture makes a temporary folder with both sides in it and gathers the log in one string.
 * Its tests write sources, bake, change something and bake again, so each bake builds on what the
 * one before it left in the assets. The test of forms needs no folder and measures solids
 * directly.
 */
#include "bake/Baker.h"

#include <gmock/gmock.h>

#include <fstream>

#include "bake/models/Forms.h"
#include "platform/core/Log.h"

namespace Corvantis::Bake {
namespace {

using testing::HasSubstr;

class BakerTest : public testing::Test {
protected:
    BakerTest() {
        // The spaces in the name put every path of these tests through the handling of spaces.
        std::string name = std::filesystem::temp_directory_path() / "quorvel bake XXXXXX";
        _folder = mkdtemp(name.data());
        _previousSink =
            Log::SetSink([this](Log::Severity, std::string_view message, const Object*) { Logged += message; });
    }

    ~BakerTest() override {
        Log::SetSink(_previousSink);
        remove_all(_folder);
    }

    FilePath Source(const std::string& name) const { return _folder / "content" / name; }
    FilePath Asset(const std::string& name) const { return _folder / "assets" / name; }

    void Write(const std::string& name, std::string_view text) const {
        create_directories(Source(name).parent_path());
        std::ofstream(Source(name)) << text;
    }

    Outcome Bake() const { return BakeFolder({_folder / "content", _folder / "assets"}); }

    std::string Logged;

private:
    FilePath _folder;
    Log::Sink _previousSink;
};

TEST_F(BakerTest, RedoesOnlyWhatDependsOnAChangeAndRemovesWhatIsStale) {
    Write("Colors.palette", R"({"Sea": "#0000FF"})");
    Write("Models/Ball.model", R"({"Shapes": [{"Blob": 1, "Colors": ["Sea"]}]})");
    Write("Models/Pair.model", R"({"Shapes": [{"Use": "Models/Ball", "At": [2, 0, 0], "Mirror": true}]})");
    // The name holds characters that a shell would expand or split at, so it must be taken
    // literally throughout.
    Write("An $(odd) 'icon'.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
    Write("Data.json", "{}");
    // Five sources make four assets, since a palette has none of its own.
    EXPECT_EQ(Bake().Baked, 4) << Logged;
    EXPECT_EQ(TryReadFile(Asset("Data.json")), "{}");
    EXPECT_THAT(TryReadFile(Asset("An $(odd) 'icon'.png")).value(), testing::StartsWith("\x89PNG"));

    // The same text written again changes the file's time but not its content, and content is what
    // counts.
    Write("Data.json", "{}");
    EXPECT_EQ(Bake().Baked, 0) << "a file that was only touched";

    const auto before = TryReadFile(Asset("Models/Pair.glb"));
    Write("Models/Ball.model", R"({"Shapes": [{"Blob": 2, "Colors": ["Sea"]}]})");
    // Pair's own source is unchanged, but it uses Ball, so it has to be baked again as well.
    EXPECT_EQ(Bake().Baked, 2) << "a model and its user";
    EXPECT_NE(TryReadFile(Asset("Models/Pair.glb")), before);

    // The models have never read this palette, as it did not exist. Its mere appearance in their
    // folder has to count as a change, for Pair through Ball too.
    Write("Models/Colors.palette", R"({"Sea": "#00FFFF"})");
    EXPECT_EQ(Bake().Baked, 2) << "a nearer palette";

    remove(Asset("Data.json"));
    EXPECT_EQ(Bake().Baked, 1) << "a lost asset";

    remove(Source("Models/Pair.model"));
    // A file in the assets that no bake has made must survive the removal of stale ones.
    std::ofstream(Asset("NotMine.txt")) << "keep";
    EXPECT_EQ(Bake().Removed, 1);
    EXPECT_FALSE(exists(Asset("Models/Pair.glb")));
    EXPECT_TRUE(exists(Asset("NotMine.txt")));
}

TEST_F(BakerTest, AFaultySourceFailsEveryTimeAndSaysWhy) {
    const std::array<std::array<std::string, 3>, 8> faults{{
        {"Bad.model", "{\"Shapes\": [\n{\"Blub\": 1}]}", "Bad.model:2"},
        {"Bad.model", R"({"Shapes": [{"Blob": 1, "Box": 1}]})", "exactly one"},
        {"Bad.model", R"({"Shapes": [{"Blob": 1, "Colors": ["Puce"]}]})", "Puce"},
        {"Bad.model", R"({"Shapes": [{"Use": "Bad"}]})", "uses itself"},
        {"Bad.sound", R"({"Voices": [{"Pitch": [], "Length": 1}]})", "empty"},
        {"Bad.music", R"({"Tracks": [{"Instrument": "Harp", "Notes": ["C4 H4"]}]})", "\"H4\" is not a note"},
        {"Bad.music", R"({"Tracks": [{"Instrument": "Harp", "Notes": ["C4 . ."]}]})", "do not divide"},
        {"Bad.video", R"({"Slides": ["Missing"]})", "Missing.svg"},
    }};
    // Gives the faulty tunes a real instrument, so that they fail at their notes and not before.
    Write("Band.instruments", R"({"Harp": [{}]})");
    for (const auto& [name, text, message] : faults) {
        Logged.clear();
        Write(name, text);
        // Bakes twice and expects one failure from each: a failed source must not pass as up to
        // date the second time.
        EXPECT_EQ(Bake().Failed + Bake().Failed, 2) << text;
        EXPECT_THAT(Logged, testing::AllOf(HasSubstr(name), HasSubstr(message)));
        // Leaves the next fault alone in the folder, so that the count stays at one a bake.
        remove(Source(name));
    }
}

// A hole, an overlap or a face that looks inwards would each spoil the volume, which is measured from far off-centre.
TEST(FormsTest, SolidsAreClosedAndFaceOutwards) {
    const std::vector<Vector2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // The volumes follow from the shapes: the blob is an ellipsoid, 4/3 * Pi * 1 * 2 * 1; the
    // lathe a cone, Pi * 3 / 3; the tube 5 long, from a step of (0, -3, 4); the L an area of 3,
    // drawn out by 2.
    const std::pair<Surface, float> solids[] = {
        {Forms::Box({1, 2, 3}, 0), 6},
        {Forms::Box({2, 2, 2}, 0.02f), 8},
        {Forms::Blob({1, 2, 1}, 64, 32), 8 * Pi / 3},
        {Forms::Lathe(std::vector<Vector2>{{0, 0}, {1, 0}, {0, 3}}, 64), Pi},
        {Forms::Tube(std::vector<Vector4>{{0, 0, 0, 1}, {0, -3, 4, 1}}, 64), 5 * Pi},
        {Forms::Extrusion(clockwiseL, 2, 0), 6},
    };
    for (auto [surface, expected] : solids) {
        // Mirrors x as well as moving the solid. A mirror turns faces inside out, so the volume
        // would come out negative if Transform did not turn them back.
        Transform(surface, Matrix4({-1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {7, 5, 9, 1}));
        float volume = 0;
        // Adds up signed volumes. Opposite faces of the box of 1 by 2 by 3 give 2 a pair wherever
        // it stands, 6 for the three pairs.
        for (const Triangle& triangle : surface) volume += Dot(triangle.Centre(), triangle.Facing()) / 6;
        // One percent leaves room for circles of 64 sides, which fall about 0.16 percent short of
        // round ones, and for the bevelled box.
        EXPECT_NEAR(volume, expected, expected / 100);
    }
}

TEST_F(BakerTest, PlacementsComeFromTheGamesOwnPlacersOnTheGround) {
    Write("Engine.json", R"({ "Layers": ["Default", "Ignore Raycast", "Ground"] })");
    Write("Field/Things/Stone.json", R"({ "Components": [{ "Type": "ProceduralObject" }] })");
    // The filter that only counts in the game would refuse every one.
    Write("Field/Cell.json", R"({ "Components": [{ "Type": "ProceduralCell" }], "Children": [
        { "Name": "Stones", "Components": [
          { "Type": "ProceduralRectSpawner", "ObjectPrefabs": ["Field/Things/Stone"], "QuantityRange": [4, 4],
            "Bounds": [-2, -2, 4, 4] },
          { "Type": "HeightFilter", "Applied": "RuntimeOnly", "HeightRange": [5, 6] }] }] })");
    Write("Scenes/Field.json", R"({ "Children": [
        { "Name": "Floor", "Layer": "Ground", "Components": [{ "Type": "BoxCollider", "Size": [100, 2, 100] }] },
        { "Name": "Grid", "Components": [{ "Type": "ProceduralGrid", "CellPrefab": "Field/Cell", "CellSize": [4, 4],
            "AutoSizeBounds": false, "GridBounds": { "Center": [0, 0, 0], "Size": [8, 4, 8] },
            "GridData": "Field/Placed" }] }] })");
    Write("Field/Placed.placements", R"({ "Scene": "Field", "Grid": "Grid", "Templates": "Field/Things" })");
    ASSERT_EQ(Bake().Failed, 0) << Logged;

    const std::string placed = TryReadFile(Asset("Field/Placed.json")).value();
    // The bounds hold the centres of nine cells, those at their edges too, each with four stones on the floor.
    size_t stones = 0;
    // The position follows the prefab as x, y, z, so y starts after the first comma. The floor is
    // 2 high around 0, which puts its top, and so the stones, at 1.
    for (size_t at = 0; (at = placed.find(R"("Prefab": "Field/Things/Stone", "Position": [)", at)) != std::string::npos;
         ++at) {
        ++stones;
        const size_t y = placed.find(", ", placed.find('[', at)) + 2;
        EXPECT_EQ(placed.substr(y, 3), "1, ") << placed;
    }
    EXPECT_EQ(stones, 36u) << placed;
    EXPECT_THAT(placed, HasSubstr(R"("Address": { "col": -1, "row": -1 })"));
    EXPECT_THAT(placed, testing::Not(HasSubstr(R"("Seed": 0 )")));
    EXPECT_EQ(Bake().Baked, 0);

    Write("Field/Things/Stone.json", R"({ "Components": [{ "Type": "ProceduralObject", "Seed": 1 }] })");
    // The cell names the stone too but is not baked again, as its own asset does not depend on the
    // stone's content.
    EXPECT_EQ(Bake().Baked, 2) << "a template and the placements of its copies";
}

}
}
