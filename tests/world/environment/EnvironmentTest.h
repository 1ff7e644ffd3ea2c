#pragma once

#include "support/SceneTest.h"
#include "world/environment/EnvironmentCamera.h"

namespace Corvantis::Environment {

/// A scene with the managers and a map of pollution that the test paints by hand, as if it had just been read back. The
/// map covers 64 units, and starts clean.
class EnvironmentTest : public SceneTest {
protected:
    /// With these further objects, written as a scene's children.
    void Load(std::string_view objects = {}) {
        LoadScene(Format(R"({{"Name": "Environment", "Position": [0, 60, 0], "Rotation": [90, 0, 0],
            "Components": [
              {{"Type": "Camera", "Enabled": false, "Orthographic": true, "TargetTexture": "World/Environment/Frame"}},
              {{"Type": "EnvironmentCamera", "CurrentFrameTexture": "World/Environment/Frame",
               "CurrentStateTexture": "World/Environment/State", "PreviousStateTexture": "World/Environment/PreviousState",
               "UpdateStateMaterial": "Materials/World/UpdateEnvironment", "RenderDisabled": true}},
              {{"Type": "EnvironmentManager", "Camera": "."}}]}},
            {{"Name": "Managers", "Components": [{{"Type": "UpdateManager"}}, {{"Type": "ObjectPool"}},
                                                {{"Type": "PooledEffectManager"}}]}}{0}{1})",
                         objects.empty() ? "" : ",", objects));
        // The test scene has no image of its own.
        EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr("Failed to load initial environment")));
        Pollute(0);
    }

    /// Earth pollution everywhere.
    static void Pollute(float earth) { Pollute(earth, earth); }
    /// West of x = -16 and east of x = 16; it blends in between.
    static void Pollute(float west, float east) {
        PixelBuffer& map = At<EnvironmentCamera>("Environment").ReadableStateTexture;
        map.Reset({2, 1});
        map.At(0, 0) = Color32::From({west, 0, 0});
        map.At(1, 0) = Color32::From({east, 0, 0});
    }

    static EnvironmentState StateOf(float pollution) { return {.Elevation = 1, .Pollution = pollution}; }
};

}
