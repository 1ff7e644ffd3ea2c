/*
 * Checks how much particle systems emit: once with the emission scaled by the device's frame rate
 * and a set rate, once with whole particles placed in an area that filters narrow. Both tests set
 * FrameTime before they load a scene, since it decides the frame rate and the particles due in
 * each frame.
 */
#include "framework/timing/Framerate.h"
#include "interaction/particles/FilteredParticleEmission.h"
#include "interaction/particles/ParticleEmissionRate.h"
#include "platform/particles/ParticleSystem.h"
#include "support/SceneTest.h"

namespace Corvantis::Particles {
namespace {

class ParticleEmissionTest : public SceneTest {
protected:
    static ParticleSystem& SystemAt(std::string_view name) { return At<ParticleSystem>(name); }
};

// Halfway between 55 and 60 frames a second, the default range halves the authored emission.
TEST_F(ParticleEmissionTest, ASlowDeviceThinsTheEmissionWhichARateOfZeroStopsAndOneRestores) {
    FrameTime = 1 / 57.5;
    LoadScene(R"({ "Name": "Spray", "Active": false, "Components": [
        { "Type": "ParticleSystem", "Emission": { "RateOverTime": 20, "Bursts": [{ "Count": [4, 8] }] } },
        { "Type": "ParticleEmissionRate" }] })");
    Framerate::FramerateManager::Instance();
    // Spray is still inactive, so the slow frames have had a second to count before its component
    // comes on.
    RunSeconds(1);
    At("Spray").SetActive(true);
    auto& rate = At<ParticleEmissionRate>("Spray");
    const ParticleEmission& emission = SystemAt("Spray").Emission;

    const auto expect = [&](float factor) {
        EXPECT_NEAR(emission.RateOverTimeMultiplier, factor, 0.01f);
        EXPECT_NEAR(emission.Bursts[0].Count.Lowest(), 4 * factor, 0.05f);
        EXPECT_NEAR(emission.Bursts[0].Count.Max, 8 * factor, 0.05f);
    };
    expect(0.5f);
    rate.SetRate(0);
    expect(0);
    // The rate multiplies the authored numbers, not the ones last written, or a zero could never
    // be undone. At 1 the device's half remains: the burst of 4 to 8 is 2 to 4 again.
    rate.SetRate(1);
    expect(0.5f);
}

// Twenty-five a second in frames of a tenth of a second make two and a half, of which the half is dropped.
TEST_F(ParticleEmissionTest, FilteredEmissionPlacesWholeParticlesInItsAreaWhereItsFiltersAllow) {
    FrameTime = 0.1;
    const auto drizzle = [](std::string_view name, int x, std::string_view heights) {
        // No speed and a long life keep the drops where they were placed and in the count.
        return fmt::format(R"({{ "Name": "{}", "Position": [{}, 0, 0], "Components": [
            {{ "Type": "ParticleSystem", "StartSpeed": 0, "StartLifetime": 100, "Emission": {{ "RateOverTime": 25 }} }},
            {{ "Type": "FilteredParticleEmission", "ParticleSystem": ".", "Bounds": [-2, -2, 4, 4], "HeightRange": [0, 2] }},
            {{ "Type": "HeightFilter", "HeightRange": {} }}] }})",
                           name, x, heights);
    };
    // The area is 0 to 2 high: the filter of Open lets all of it through, that of High only 1 to
    // 2, and that of Shut nothing.
    LoadScene(drizzle("Open", 0, "[-1, 5]") + "," + drizzle("High", 20, "[1, 5]") + "," +
              drizzle("Shut", 40, "[5, 6]"));
    ASSERT_TRUE(RunUntil([] { return SystemAt("Open").ParticleCount() > 0; }, 1));
    std::vector<int32_t> counts;
    for (int frame = 0; frame < 3; ++frame, RunFrames()) counts.push_back(SystemAt("Open").ParticleCount());
    EXPECT_THAT(counts, testing::ElementsAre(2, 4, 6));
    EXPECT_EQ(SystemAt("Shut").ParticleCount(), 0);
    // Open has 8 after the three frames, and the filter can only take away from that.
    EXPECT_LE(SystemAt("High").ParticleCount(), 8);
    for (const Particle& drop : SystemAt("High").Particles()) {
        EXPECT_GE(drop.Position.y, 1);
        // The bounds reach 2 units to each side, so a corner lies about 2.83 units from the centre
        // at x 20.
        EXPECT_LE(Distance(Vector2(drop.Position.x, drop.Position.z), Vector2(20, 0)), 2 * std::sqrt(2.0f));
    }
}

}
}
