/*
 * Draws terrain built from small generated maps and checks the captured picture and the number of
 * triangles drawn. The files go in with AddFile before LoadScene names them, and Capture then
 * gives the pixels. The triangle count keeps growing, so a cost is the difference between a
 * reading before and one after.
 */
#include "platform/render/Camera.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/terrain/Terrain.h"
#include "support/PictureTest.h"

namespace Corvantis {
namespace {

using TerrainPictureTest = PictureTest;

TEST_F(TerrainPictureTest, DrawsEachLayerWhereItsWeightIsAndOnlyTheChunksInView) {
    // Black gives the ground to the first layer, red to the second and green to the third, so the
    // picture should show red, green and blue.
    PixelBuffer weights({16, 16}, {0, 0, 0});
    for (int32_t y = 8; y < 16; ++y) {
        for (int32_t x = 0; x < 16; ++x) weights.At(x, y) = x < 8 ? Color32{255, 0, 0} : Color32{0, 255, 0};
    }
    AddFile("Weights.png", weights.EncodePng());
    AddFile("Heights.png", PixelBuffer({129, 129}, {0, 0, 0}).EncodePng());
    AddFile("Field.json", R"({"Size": [128, 1, 128], "HeightMap": "Heights", "WeightMap": "Weights",
                              "Layers": [{"Color": "#FF0000"}, {"Color": "#00FF00"}, {"Color": "#0000FF"}]})");
    LoadScene(R"({"Position": [-64, 0, -64], "Components": [{"Type": "Terrain", "Data": "Field"}]},
        {"Position": [0, 9, 0], "Rotation": [90, 0, 0], "Components": [{"Type": "Camera", "Orthographic": true, "OrthographicSize": 20}]})");

    const PixelBuffer picture = Capture();
    // Comparing the direction of a colour and not its length leaves brightness out of the check.
    const auto hueAt = [&](int32_t x, int32_t y) { return Normalized(Vector3(picture.At(x, y).ToColor().ToVector())); };
    EXPECT_THAT(hueAt(32, 8), IsNear(Vector3(1, 0, 0), 0.1f));
    EXPECT_THAT(hueAt(8, 56), IsNear(Vector3(0, 1, 0), 0.1f));
    EXPECT_THAT(hueAt(56, 56), IsNear(Vector3(0, 0, 1), 0.1f));

    const uint64_t before = Service<RenderStats>().Triangles;
    RunFrames();
    // The camera looks down on the point where four chunks meet. At 32 by 32 cells and two
    // triangles a cell they make 8192, against 32768 for the whole field.
    EXPECT_NEAR(Service<RenderStats>().Triangles - before, 4 * 2 * 32 * 32, 10);
}

class CoarseGroundTest : public PictureTest {
protected:
    CoarseGroundTest() : PictureTest({256, 256}) {}
};

TEST_F(CoarseGroundTest, FarChunksAreCoarseAtTheLowestQualitiesAndMeetTheNearOnesWithoutACrack) {
    // Rough ground, whose heights are far from halfway between their neighbours', seen from low over it, so that the
    // chunks within a few units are fine and the rest coarse. A crack between them would show the background.
    PixelBuffer heights({129, 129}, {0, 0, 0});
    for (int32_t y = 0; y < 129; ++y) {
        // Remainders of 0 to 6 times 40 stay within a byte, and neighbours differ sharply: row 0
        // begins 0, 80, 160, 240, 40.
        for (int32_t x = 0; x < 129; ++x) heights.At(x, y).r = static_cast<uint8_t>((x * 37 + y * 91) % 7 * 40);
    }
    AddFile("Heights.png", heights.EncodePng());
    AddFile("Field.json", R"({"Size": [128, 3, 128], "HeightMap": "Heights"})");
    LoadScene(R"({"Position": [-64, 0, -64], "Components": [{"Type": "Terrain", "Data": "Field"}]},
        {"Position": [0, 8, -40], "Rotation": [35, 0, 0],
         "Components": [{"Type": "Camera", "Background": "Color", "BackgroundColor": "#FF00FF"}]})");

    const auto costAndGaps = [&](int32_t quality) {
        Service<GraphicsQuality>().SetIndex(quality);
        const uint64_t before = Service<RenderStats>().Triangles;
        const PixelBuffer picture = Capture();
        const uint64_t triangles = Service<RenderStats>().Triangles - before;
        const auto gaps = std::ranges::count_if(
            picture.Data(), [](Color32 pixel) { return pixel.r > 200 && pixel.g < 60 && pixel.b > 200; });
        return std::pair(triangles, gaps);
    };
    const auto [fine, fineGaps] = costAndGaps(2);
    const auto [coarse, coarseGaps] = costAndGaps(0);
    EXPECT_EQ(fineGaps, 0);
    EXPECT_EQ(coarseGaps, 0);
    // Without this, the check for gaps could pass with no coarse chunk in the picture.
    EXPECT_LT(coarse, fine * 3 / 4);
}

}
}
