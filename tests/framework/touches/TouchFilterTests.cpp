/*
 * Sends touches through the installed filter to a component that logs the drags it receives, then
 * tests the memory of a single finger's filter directly. A repeated position is dropped only if it
 * was remembered while two fingers were down.
 */
#include "framework/touches/TouchFilter.h"
#include "platform/ui/RectTransform.h"
#include "support/Devices.h"
#include "support/SceneTest.h"

namespace Corvantis::Touches {
namespace {

using Devices::Touch;

class DragLog : public Component, public PointerHandler {
public:
    std::vector<int32_t> Xs;

private:
    void OnDrag(const PointerEvent& event) override { Xs.push_back(RoundToInt(event.Position.x)); }
};

using TouchFilterTest = SceneTest;

TEST_F(TouchFilterTest, RepeatedPositionsAreDroppedOnlyWhileTwoFingersAreDown) {
    TouchFilter::Install();
    LoadScene(R"({ "Name": "Pad", "Template": "Interface/Canvas" })");
    const auto& log = At("Pad").AddComponent<DragLog>();
    const auto dragThrough = [&](std::initializer_list<float> xs) {
        for (const float x : xs) Touch(1, PointerPhase::Move, {x, 50});
        RunFrames();
    };

    Touch(1, PointerPhase::Down, {5, 50});
    dragThrough({10, 20, 10});
    Touch(2, PointerPhase::Down, {500, 50});
    // The first 20 passes although it was dragged through before, since positions seen with one
    // finger down are not remembered. The second 20 is dropped.
    dragThrough({20, 30, 20, 40});
    Touch(2, PointerPhase::Up, {500, 50});
    dragThrough({30});
    Touch(2, PointerPhase::Down, {500, 50});
    // Lifting the second finger cleared the memory, so 20 passes again.
    dragThrough({20});
    EXPECT_THAT(log.Xs, testing::ElementsAre(10, 20, 10, 20, 30, 40, 30, 20));

    // Neither the mouse nor the first id beyond the finger filters has a memory, so the same
    // position passes twice.
    for (const int32_t unfiltered : {MousePointerId, TouchFilter::MaxFingerFilters}) {
        for (int i = 0; i < 2; ++i) EXPECT_FALSE(Service<TouchFilter>().ShouldSuppressDragEvent({unfiltered, {1, 1}}));
    }
}

TEST(TouchFingerFilter, RemembersTheLast199Positions) {
    TouchFingerFilter filter(0);
    for (int x = 1; x <= 200; ++x) EXPECT_FALSE(filter.ShouldSuppressDragEvent({0, Vector2(x, 1)}));
    // Position 1 was pushed out by the 200th. Position 2 is asked first because letting 1 through
    // records it again and would push 2 out.
    EXPECT_TRUE(filter.ShouldSuppressDragEvent({0, {2, 1}}));
    EXPECT_FALSE(filter.ShouldSuppressDragEvent({0, {1, 1}}));
}

}
}
