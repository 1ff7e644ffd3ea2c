/*
 * Runs two effects side by side to show what makes a pooled effect returnable: the death of its
 * last particle, or its MaxDuration running out while particles are still being emitted.
 */
#include "framework/extensions/ParticleSystemExtensions.h"
#include "framework/pools/PooledEffectCleanup.h"
#include "support/SceneTest.h"

namespace Corvantis::Pools {
namespace {

using ParticleCleanup = SceneTest;

TEST_F(ParticleCleanup, WaitsForTheLastParticleUpToTheMaximumDuration) {
    LoadScene(R"({"Name": "Splash", "Components": [{"Type": "PooledEffectCleanup", "WaitForParticles": true}],
        "Children": [{"Name": "Drops", "Components": [{"Type": "ParticleSystem"}]}]},
        {"Name": "Smoke", "Components": [{"Type": "PooledEffectCleanup", "WaitForParticles": true, "MaxDuration": 1},
                                         {"Type": "ParticleSystem", "Emission": {"RateOverTime": 30}}]})");
    auto& drops = At<ParticleSystem>("Splash/Drops");
    ParticleSystemExtensions::SetEmissionRateOverTime(drops, 30);
    RunSeconds(0.5f);
    ParticleSystemExtensions::SetEmissionEnabled(drops, false);
    EXPECT_FALSE(At<PooledEffectCleanup>("Smoke").IsReturnable());

    // At 1.4 s Splash still waits for drops emitted just before 0.5 s, while Smoke has passed its
    // limit of 1 s and is returnable although it never stopped emitting.
    RunSeconds(0.9f);
    EXPECT_FALSE(At<PooledEffectCleanup>("Splash").IsReturnable());
    EXPECT_TRUE(At<PooledEffectCleanup>("Smoke").IsReturnable());
    RunSeconds(0.2f);
    EXPECT_TRUE(At<PooledEffectCleanup>("Splash").IsReturnable());
}

}
}
