/*
 * Emits single smog particles over ground that is clean in the west and fouled in the east, and
 * checks what pollution and distance do to their life, size and colour. Smog builds the scene,
 * paints the map and emits; a test then lets time run and reads the particles back. The expected
 * lives are the start of 10 less the penalties and the time that has passed.
 */
#include "characters/cameras/CameraController.h"
#include "world/environment/EnvironmentParticles.h"
#include "world/environment/EnvironmentTest.h"

namespace Corvantis::Environment {
namespace {

using testing::FloatNear;

class EnvironmentParticlesTest : public EnvironmentTest {
protected:
    /// Smog that clean ground thins out, and that dies far from the focus, with a particle at each of these x.
    ParticleSystem& Smog(std::initializer_list<float> xs) {
        Load(R"({"Name": "Smog",
            "Components": [
              {"Type": "ParticleSystem", "PlayOnEnable": false, "MaxParticles": 8, "StartLifetime": 10},
              {"Type": "EnvironmentParticles",
               "PollutionAffectsLifetime": true, "PollutionLifetimePenalty": 4, "PollutionLifetimePenaltyCurve": [[0, 1], [1, 0]],
               "DistanceAffectsLifetime": true, "DistanceLifetimePenalty": 100,
               "DistanceLifetimePenaltyCurve": [[0, 0], [30, 0], [31, 1]],
               "PollutionAffectsSize": true, "PollutionSizeCurve": [[0, 0.5], [1, 2]],
               "PollutionAffectsColor": true, "PollutionColor": [[0, "#FFFFFF"], [1, "#204080"]]}]})");
        Make<Cameras::CameraController>();
        Pollute(0, 1);
        auto& smog = At<ParticleSystem>("Smog");
        // PlayOnEnable is off, so these are the only particles, and the tests index them in the
        // order of xs.
        for (const float x : xs) smog.Emit(1, {.Position = Vector3(x, 0, 0)});
        return smog;
    }
};

TEST_F(EnvironmentParticlesTest, EachParticleChangesByThePollutionWhereItIs) {
    ParticleSystem& smog = Smog({-20, 20, 40});
    RunFrames();
    // Too far from the focus at the origin.
    ASSERT_EQ(smog.ParticleCount(), 2);
    const Particle clean = smog.Particles()[0];
    const Particle fouled = smog.Particles()[1];
    // Pollution 0 reads 1 on the penalty curve and costs 4 of the 10; pollution 1 reads 0 and
    // costs nothing.
    EXPECT_THAT(clean.RemainingLifetime, FloatNear(6, 0.05f));
    EXPECT_THAT(fouled.RemainingLifetime, FloatNear(10, 0.05f));
    EXPECT_EQ(clean.StartSize, 0.5f);
    EXPECT_EQ(fouled.StartSize, 2);
    EXPECT_EQ(clean.StartColor, (Color32{255, 255, 255, 255}));
    EXPECT_EQ(fouled.StartColor, (Color32{0x20, 0x40, 0x80, 255}));
}

TEST_F(EnvironmentParticlesTest, PenaltiesAreTakenOnceAnInterval) {
    ParticleSystem& smog = Smog({-20});
    RunSeconds(0.9f);
    ASSERT_EQ(smog.ParticleCount(), 1);
    EXPECT_THAT(smog.Particles()[0].RemainingLifetime, FloatNear(10 - 4 - 0.9f, 0.05f));
    RunSeconds(0.2f);
    // The second penalty falls between 0.9 and 1.1 seconds. That leaves 0.9, which the next second
    // uses up.
    EXPECT_THAT(smog.Particles()[0].RemainingLifetime, FloatNear(10 - 8 - 1.1f, 0.05f));
    RunSeconds(1);
    EXPECT_EQ(smog.ParticleCount(), 0);
}

}
}
