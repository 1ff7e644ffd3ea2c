/*
 * Checks that a pooled effect stays out while its sound plays, unless its maximum duration runs
 * out first.
 */
#include "framework/pools/PooledEffectCleanup.h"
#include "support/SceneTest.h"

namespace Corvantis::Pools {
namespace {

using EffectAudioTest = SceneTest;

TEST_F(EffectAudioTest, AnEffectWaitsForItsSoundButNotPastItsLimit) {
    AddFile("Ring.json", R"({"Components": [{"Type": "PooledEffectCleanup", "WaitForAudio": true}],
        "Children": [{"Name": "Sound", "Components": [{"Type": "AudioSource", "Clip": "Tests/Sounds/Tone"}]}]})");
    LoadScene(R"({"Name": "Waits", "Template": "Ring"},
        {"Name": "Limited", "Template": "Ring", "Components": [{"Type": "PooledEffectCleanup", "MaxDuration": 0.5}]})");
    // The sound ends between 0.9 and 1.1 s, so at this point Limited is returnable through its
    // limit of 0.5 s alone.
    RunSeconds(0.9f);
    EXPECT_FALSE(At<PooledEffectCleanup>("Waits").IsReturnable());
    EXPECT_TRUE(At<PooledEffectCleanup>("Limited").IsReturnable());
    RunSeconds(0.2f);
    EXPECT_TRUE(At<PooledEffectCleanup>("Waits").IsReturnable());
}

}
}
