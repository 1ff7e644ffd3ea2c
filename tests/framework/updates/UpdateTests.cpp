/*
 * Drives an UpdateManager with ten components that append their names to one shared string, so
 * each frame's text shows who was updated and in what order. Sliced updates take turns under a
 * limit per frame; per-frame updates, marked with a star, follow them.
 */
#include "framework/updates/UpdateBehaviour.h"
#include "support/SceneTest.h"

namespace Corvantis::Updates {
namespace {

class Ticker : public UpdateBehaviour {
    void UpdateSliced() override { Service<std::string>() += Host().Name(); }
    void UpdatePerFrame() override { Service<std::string>() += "*" + Host().Name(); }
};

class UpdateTest : public SceneTest {
protected:
    UpdateTest() {
        for (int index = 0; index < 10; ++index) SceneObject::Create(std::to_string(index)).AddComponent<Ticker>();
    }

    std::string Frame() {
        RunFrames();
        return std::exchange(Service<std::string>(), {});
    }

    // Member initializers run before the constructor's body, so the manager exists before the
    // first Ticker is added.
    UpdateManager& Manager = Make<UpdateManager>();
};

TEST_F(UpdateTest, SlicesWrapRound) {
    Manager.MaxUpdatesPerSlice = 4;
    EXPECT_EQ(Frame(), "0123");
    EXPECT_EQ(Frame(), "4567");
    EXPECT_EQ(Frame(), "8901");
}

TEST_F(UpdateTest, AStaleEntryIsReplacedByTheLast) {
    Frame();
    At<Ticker>("5").SetEnabled(false);
    // The visit to 5 finds it stale and moves 9 into its slot without updating it. That visit
    // counts as one of the ten, so 6, 7, 8 and then 0 follow.
    EXPECT_EQ(Frame(), "012346780");
    // The round resumes at 1 and meets 9 in the old slot of 5.
    EXPECT_EQ(Frame(), "123496780");

    for (const auto ticker : FindComponents<Ticker>()) DestroyNow(ticker);
    EXPECT_EQ(Frame(), "");
    EXPECT_TRUE(Manager.Sliced().empty());
}

TEST_F(UpdateTest, PerFrameUpdatesRunNewestFirstUntilDisabled) {
    Manager.MaxUpdatesPerSlice = 0;
    for (const char* name : {"1", "2", "3"}) At<Ticker>(name).SetCanUpdatePerFrame(true);
    EXPECT_EQ(Frame(), "*3*2*1");
    At("2").SetActive(false);
    At("2").SetActive(true);
    // Reactivating an object does not restore its per-frame updates.
    EXPECT_EQ(Frame(), "*3*1");
}

TEST_F(UpdateTest, OneSwitchedOffAndOnBeforeItsVisitIsStillUpdatedOnce) {
    Manager.MaxUpdatesPerSlice = 10;
    Ticker& ticker = At<Ticker>("3");
    ticker.SetCanUpdatePerFrame(true);
    Frame();
    ticker.SetEnabled(false);
    ticker.SetEnabled(true);
    ticker.SetCanUpdatePerFrame(false);
    ticker.SetCanUpdatePerFrame(true);
    // The sliced entry of 3 was never visited while disabled, so it is still in the list and must
    // not be added twice. Setting the per-frame flag off and on registers it again, once.
    EXPECT_EQ(Frame(), "0123456789*3");
    EXPECT_EQ(Manager.Sliced().size(), 10);
}

}
}
