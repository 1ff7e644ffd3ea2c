/*
 * Loads an emitter from JSON fields, runs it for a set time and checks the number, place and look
 * of its particles. Most tests read the particles directly, while the last one renders a picture
 * and samples a pixel. Lifetimes are set to 10 seconds so that particles do not die by age during
 * the short runs, which lets the expected counts be worked out from rates alone.
 */
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsQuality.h"
#include "support/PictureTest.h"

namespace Corvantis {
namespace {

// Puts the same loader on top of either fixture, so picture tests and plain tests describe
// emitters alike. The base depends on the template argument, so its members have to be named
// through Fixture.
template <class Fixture>
class WithParticles : public Fixture {
protected:
    /// "Other" is an empty object for the fields to refer to.
    static ParticleSystem& Load(std::string_view fields) {
        // The fields are pasted into the component as raw JSON, and doubled braces stand for
        // single ones in Format.
        Fixture::LoadScene(Format(R"({{"Name": "Other"}}, {{"Name": "Emitter", "Components": [
            {{"Type": "ParticleSystem", "StartLifetime": 10, {0}}}]}})",
                                  fields));
        return Fixture::template At<ParticleSystem>("Emitter");
    }
};

using Particles = WithParticles<SceneTest>;
using ParticlePictures = WithParticles<PictureTest>;

TEST_F(Particles, EmissionFollowsRatesBurstsDelaysAndLimits) {
    // A cycle lasts one second. At 20 per second that gives 50 in 2.5 seconds when looping and 20
    // when not, while a delay of 0.5 leaves 2 seconds for 40. A burst of 4 at the start of the
    // cycles at 0, 1 and 2 gives 12. The repeated burst fits in at 0.5, 0.7 and 0.9 before its
    // single cycle ends, again 12. The huge rate must stop at MaxParticles without overflowing.
    const std::pair<const char*, int32_t> afterTwoAndAHalfSeconds[] = {
        {R"("Emission": {"RateOverTime": 20})", 50},
        {R"("Emission": {"RateOverTime": 20, "RateOverTimeMultiplier": 0.5})", 25},
        {R"("Emission": {"RateOverTime": 20, "Enabled": false})", 0},
        {R"("Emission": {"RateOverTime": 20}, "Looping": false)", 20},
        {R"("Emission": {"RateOverTime": 20}, "StartDelay": 0.5)", 40},
        {R"("Emission": {"RateOverTime": 20}, "PlayOnEnable": false)", 0},
        {R"("Emission": {"RateOverTime": 1e30, "Bursts": [{"Count": 1e9}]}, "MaxParticles": 7)", 7},
        {R"("Emission": {"Bursts": [{"Count": 4}]})", 12},
        {R"("Emission": {"Bursts": [{"Count": 4, "Probability": 0}]})", 0},
        {R"("Emission": {"Bursts": [{"Time": 0.5, "Count": 4, "Cycles": 9, "Interval": 0.2}]}, "Looping": false)", 12},
    };
    for (const auto& [fields, count] : afterTwoAndAHalfSeconds) {
        const ParticleSystem& system = Load(fields);
        RunSeconds(2.5f);
        EXPECT_EQ(system.ParticleCount(), count) << fields;
    }

    const ParticleSystem& warm = Load(R"("Emission": {"RateOverTime": 10}, "Prewarm": true)");
    RunFrames();
    // Prewarming starts the system as if a whole lifetime had passed: 10 seconds at 10 per second.
    EXPECT_NEAR(warm.ParticleCount(), 100, 3);
}

TEST_F(Particles, ATrailIsSpreadAlongThePathAndAPooledSystemStartsAfresh) {
    ParticleSystem& system = Load(R"("Emission": {"RateOverDistance": 2})");
    // Settles the starting place, so that the move after it is what counts as distance.
    RunFrames();
    system.Host().SetPosition({2, 0, 0});
    RunFrames();
    ASSERT_EQ(system.ParticleCount(), 4);
    // Moving 2 units at 2 per unit gives four particles spaced 0.5 apart, not a clump at the new
    // place.
    EXPECT_THAT(system.Particles()[0].Position, IsNear(Vector3(0.5f, 0, 0)));

    system.Host().SetActive(false);
    system.Host().SetActive(true);
    // Moved right after being switched on again, as a pool would do. The jump to x = 50 must leave
    // no trail, and the four old particles are gone.
    system.Host().SetPosition({50, 0, 0});
    RunFrames(2);
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(Particles, ShapesKeepToTheirBounds) {
    // The text is the value of Kind followed by further fields, which is why Kind comes last in
    // the format below. The speed is 1, so the velocity passed as the second argument is also the
    // direction. With Thickness 0 a sphere emits from its surface, at twice the direction for a
    // radius of 2, and the rotated box has its length of 4 along y.
    const std::pair<const char*, bool (*)(Vector3, Vector3)> shapes[] = {
        {R"("Cone", "Angle": 10)",
         [](Vector3 at, Vector3 to) {
             return at.z == 0 && Angle(to, {0, 0, 1}) <= 10.1f;
         }},
        {R"("Sphere", "Thickness": 0)", [](Vector3 at, Vector3 to) { return Distance(at, to * 2.0f) < 1e-3f; }},
        {R"("Hemisphere")", [](Vector3 at, Vector3 to) { return Length(at) <= 2.001f && to.y >= 0; }},
        {R"("Circle", "Thickness": 0.5)", [](Vector3 at, Vector3) { return at.y == 0 && Length(at) >= 0.999f; }},
        {R"("Box", "Size": [0, 0, 4], "Rotation": [-90, 0, 0])",
         [](Vector3 at, Vector3 to) { return std::abs(at.y) <= 2.001f && std::abs(at.z) < 1e-3f && to.y > 0.99f; }},
    };
    for (const auto& [shape, fits] : shapes) {
        ParticleSystem& system = Load(Format(R"("StartSpeed": 1, "Shape": {{"Radius": 2, "Kind": {0}}})", shape));
        system.Emit(100);
        for (const Particle& particle : system.Particles())
            ASSERT_TRUE(fits(particle.Position, particle.Velocity)) << shape;
        // A shape that put its particles at one point could still pass the bounds.
        EXPECT_NE(system.Particles()[0].Position, system.Particles()[1].Position) << shape;
    }
}

TEST_F(Particles, TheyFallDriftInTheWindAndStandStillInAPause) {
    ParticleSystem& system = Load(R"("Acceleration": [0, -10, 0], "WindInfluence": 2)");
    Make<WindZone>().Strength = 3;
    system.Emit(1, {.Position = Vector3(0, 5, 0), .Velocity = Vector3(1, 0, 0), .StartSize = 0.7f});
    RunSeconds(1);
    Time::SetScale(0);
    RunSeconds(1);
    // After one second the fall is 10 / 2 = 5, from 5 down to 0. The wind pushes by 3 * 2 = 6,
    // which gives 3 along z. The second at scale 0 adds nothing.
    EXPECT_THAT(system.Particles()[0].Position, IsNear(Vector3(1, 0, 3), 1e-3f));
    EXPECT_EQ(system.Particles()[0].StartSize, 0.7f);
}

TEST_F(Particles, TheyBounceOffTheirPlaneInEitherSpace) {
    for (const char* space : {"World", "Local"}) {
        ParticleSystem& system =
            Load(Format(R"("Space": "{0}", "StartSpeed": 10, "Shape": {{"Kind": "Cone", "Angle": 0}},
            "Collision": {{"Plane": "/Other", "Bounce": 0.5, "LifetimeLoss": 0.5}})",
                        space));
        system.Host().SetPose({1, 0, 0}, FromEuler(0, 90, 0));
        // Rolled by 90 degrees, the plane at x = 5 faces back towards the emitter, which shoots
        // along x.
        At("Other").SetPose({5, 0, 0}, FromEuler(0, 0, 90));
        system.Emit(1);
        RunSeconds(0.8f);
        // The particle covers 4 units in 0.4 seconds, then returns at half speed for 0.4 more: 5 -
        // 2 = 3. The bounce takes half of the full lifetime of 10, so 10 - 5 - 0.8 = 4.2 remain.
        EXPECT_NEAR(system.WorldBounds().Center.x, 3, 0.1f) << space;
        EXPECT_NEAR(system.Particles()[0].RemainingLifetime, 4.2f, 0.01f) << space;
    }
}

TEST_F(Particles, OneWrittenBackWithNoLifetimeIsGoneAtOnce) {
    ParticleSystem& system = Load(R"("MaxParticles": 3)");
    system.Emit(5);
    // Five were asked for but the limit keeps 3. They are copied out to be edited, because the
    // system takes changes through SetParticles.
    std::vector<Particle> particles(system.Particles().begin(), system.Particles().end());
    particles[0].RemainingLifetime = 0;
    particles[2].StartSize = 4;
    system.SetParticles(particles);
    ASSERT_EQ(system.ParticleCount(), 2);
    // The survivors close up in order, so what was at index 2 is now at 1.
    EXPECT_EQ(system.Particles()[1].StartSize, 4);
}

TEST_F(Particles, SystemsOfOneMaterialShareADrawCall) {
    Service<GraphicsQuality>().SetIndex(2);
    Make<Camera>().Background = CameraBackground::Color;
    for (int32_t i = 0; i < 10; ++i) {
        auto& system = Make<ParticleSystem>();
        // The two materials alternate with distance from the camera, and the systems must still be
        // gathered into one call for each. Ten systems of 3 particles at 2 triangles make 60.
        if (i % 2 == 1) system.Materials = {Assets::Load<Material>("Materials/Particles/Glow")};
        system.Emit(3, {.Position = Vector3(0, 0, 5 + i)});
    }
    RunFrames();
    EXPECT_EQ(Service<RenderStats>().DrawCalls, 2u);
    EXPECT_EQ(Service<RenderStats>().Triangles, 60u);
}

TEST_F(ParticlePictures, SizeAndColourFollowAgeAndEveryLookFacesACameraAbove) {
    for (const char* look : {"Billboard", "Stretched", "Flat"}) {
        ParticleSystem& system =
            Load(Format(R"("Look": "{0}", "Materials": ["Materials/Unlit"], "StartColor": "#FFFF00",
            "SizeOverLife": [[0, 1], [0.1, 3]], "ColorOverLife": [[0, "#FFFFFF"], [0.05, "#FF00FF"]])",
                        look));
        Camera& camera = Make<Camera>();
        camera.Orthographic = true;
        camera.OrthographicSize = 2;
        camera.Background = CameraBackground::Color;
        camera.Host().SetPose({0, 5, 0}, FromEuler(90, 0, 0));

        system.Emit(1);
        // This pixel lies outside a particle of size 1 and inside one of size 3, so black means it
        // is still small.
        EXPECT_THAT(Capture().At(52, 52), IsColor(Color::Black)) << look;
        RunSeconds(1);
        // One second is a tenth of the lifetime, where the size reaches 3. The colour has settled
        // on magenta since 0.05, and multiplied by the yellow start colour it leaves red.
        EXPECT_THAT(Capture().At(52, 52), IsColor(Color::Red)) << look;
    }
}

}
}
