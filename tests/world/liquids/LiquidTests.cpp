#include "platform/content/ContentFiles.h"
#include "support/SceneTest.h"
#include "world/liquids/Liquid.h"
#include "world/liquids/LiquidInteractor.h"
#include "world/liquids/LiquidManager.h"

namespace Corvantis::Liquids {
namespace {

/// 128 units square: an island of height 0.4 in the sea, with a river of lava at x = 12 from z = -15 to 8, whose
/// banks at x = 9 and x = 15 are a little below 0.
class LiquidTest : public SceneTest {
protected:
    LiquidTest() {
        // The test's scene starts from the pollution of the land that it stands on.
        AddFile("Levels/Environment/Test.png", Service<ContentFiles>().Read("Levels/Environment/Obstacles.png"));
        LoadScene(R"({ "Name": "Level", "Template": "Scenes/Obstacles" })");
    }

    static LiquidType TypeAt(Vector3 position, bool fast) {
        return LiquidManager::Instance()->GetLiquidTypeAt(position, fast);
    }
};

TEST_F(LiquidTest, TheLiquidIsTheBodyUnderPointsBelowTheLevel) {
    struct Case {
        Vector3 Position;
        LiquidType Type;
    };
    for (const bool fast : {false, true}) {
        for (const Case& expected : {Case{{0, 5, 0}, LiquidType::None}, Case{{9, 0, 0}, LiquidType::None},
                                     Case{{12.2f, 0, 0.3f}, LiquidType::Lava}, Case{{0, 0, -55}, LiquidType::Water}}) {
            EXPECT_EQ(TypeAt(expected.Position, fast), expected.Type) << fmt::format("{} {}", expected.Position, fast);
        }
    }
    EXPECT_EQ(LiquidManager::Instance()->GetCellAddress({0.3f, 0, -0.7f}), 64 + 63 * 128);
    EXPECT_THAT(LiquidManager::GetCellCenter({0.3f, 7, -0.7f}), IsNear(Vector3(0.5f, 0, -0.5f)));

    // Bodies are taken not to move, so a cell keeps what it saw first.
    LoadScene(R"({ "Name": "Level", "Template": "Scenes/Obstacles" },
        { "Name": "Bridge", "Layer": "Ground", "Position": [12, 1, 0], "Components": [{ "Type": "BoxCollider", "Size": [8, 0.2, 2] }] })");
    EXPECT_EQ(TypeAt({12.2f, 0, 0.3f}, false), LiquidType::None);
    EXPECT_EQ(TypeAt({12.2f, 0, 2.3f}, true), LiquidType::Lava);
    At("Bridge").SetPosition({12, 1, 2});
    EXPECT_EQ(TypeAt({12.2f, 0, 2.3f}, false), LiquidType::None);
    EXPECT_EQ(TypeAt({12.2f, 0, 2.3f}, true), LiquidType::Lava);
}

TEST_F(LiquidTest, AThingIsInOneBodyAtATimeAndLeavingAnotherChangesNothing) {
    Liquid& lava = At<Liquid>("Level/Lava");
    Liquid& sea = At<Liquid>("Level/Sea");
    LiquidInteractor& thing = Make<LiquidInteractor>();
    thing.Exit(sea);
    EXPECT_FALSE(thing.IsInLiquid());
    thing.Enter(lava);
    thing.Enter(sea);
    thing.Exit(lava);
    EXPECT_TRUE(thing.IsInWater());
    thing.Exit(sea);
    EXPECT_FALSE(thing.IsInLiquid());
}

TEST_F(LiquidTest, ASurfaceStaysJustAboveTheLiquidLevel) {
    SceneObject& raft = Make<SnapToLiquidLevel>().Host();
    raft.SetPosition({3, 7, -4});
    RunFrames();
    EXPECT_THAT(raft.Position(), IsNear(Vector3(3, -0.495f, -4), 1e-5f));
}

}
}
