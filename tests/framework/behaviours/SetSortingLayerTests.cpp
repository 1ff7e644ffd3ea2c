/*
 * Checks that a sorting layer set on an object reaches only the first renderer among its children,
 * and that an object without any renderer loads too.
 */
#include "platform/render/Renderer.h"
#include "support/SceneTest.h"

namespace Corvantis {
namespace {

using SortingLayers = SceneTest;

TEST_F(SortingLayers, GoToTheFirstRendererBelowAndNeedNone) {
    LoadScene(R"({"Name": "Bare", "Components": [{"Type": "SetSortingLayer"}]},
        {"Name": "Decal", "Components": [{"Type": "SetSortingLayer", "SortingLayer": 2}], "Children": [
            {"Name": "A", "Components": [{"Type": "MeshRenderer"}]}, {"Name": "B", "Components": [{"Type": "MeshRenderer"}]}]})");
    EXPECT_EQ(At<Renderer>("Decal/A").SortingLayer, 2);
    // The scene sets no order, so -1 is the component's default; the second child keeps 0.
    EXPECT_EQ(At<Renderer>("Decal/A").SortingOrder, -1);
    EXPECT_EQ(At<Renderer>("Decal/B").SortingOrder, 0);
}

}
}
