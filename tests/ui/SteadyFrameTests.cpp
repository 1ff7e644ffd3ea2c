#include "gameflow/gameplay/GameplayManager.h"
#include "platform/scene/SceneLoader.h"
#include "support/Allocations.h"
#include "support/SceneTest.h"
#include "ui/menus/MenuViewGroup.h"

namespace Corvantis::Ui {
namespace {

// A phone keeps its frames smooth only while the heap is left alone, so a frame in which nothing new happens must
// not allocate: whatever it needs was made while the scene loaded, or the first time it was needed.
class SteadyFrameTest : public SceneTest {
protected:
    size_t AllocationsOver(int frames) {
        const size_t before = AllocationCount();
        RunFrames(frames);
        return AllocationCount() - before;
    }
};

TEST_F(SteadyFrameTest, APlayingRoundAndItsHudAllocateNothing) {
    AddFile("Scenes/Hud.json", R"({ "Template": ["Tests/Arena", "Levels/Hud"], "Children": [
        { "Name": "Round", "Components": [{ "Type": "GameplayEvents", "OnIntro": [] }] }] })");
    Service<SceneLoader>().LoadNow("Hud");
    ASSERT_TRUE(RunUntil([] { return At<MenuViewGroup>("Hud").SelectedName() == "Playing"; }));
    RunSeconds(3);
    EXPECT_EQ(AllocationsOver(120), 0);
}

TEST_F(SteadyFrameTest, TheRegionMapAllocatesNothing) {
    Service<SceneLoader>().LoadNow("RegionMapIslands");
    RunSeconds(3);
    EXPECT_EQ(AllocationsOver(120), 0);
}

}
}
