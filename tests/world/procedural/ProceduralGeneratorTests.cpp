/*
 * Checks how generators turn a seed into seeds for others, scales, turns and particles. Several
 * tests draw from a second RandomXorShift with the same seed, so they pin the order and number of
 * the draws as well as the values. A draw added, dropped or moved in a generator shifts those
 * after it and changes what a seed makes. Ranges with equal ends fix a value so that it can be
 * compared exactly.
 */
#include "support/SceneTest.h"
#include "world/procedural/ProceduralGenerators.h"
#include "world/procedural/ProceduralGrid.h"

namespace Corvantis::Procedural {
namespace {

using Math::Random::RandomXorShift;

class ProceduralGeneratorTest : public SceneTest {
protected:
    static ProceduralTransform& Turner(std::string_view path) { return At<ProceduralTransform>(path); }
};

TEST_F(ProceduralGeneratorTest, AGroupHandsItsGeneratorsItsIntegersInTurn) {
    LoadScene(R"({ "Name": "Group", "Components": [{ "Type": "ProceduralGroup" }, { "Type": "ProceduralTransform" }],
                   "Children": [
                     { "Name": "B", "Components": [{ "Type": "ProceduralTransform" }],
                       "Children": [{ "Name": "Deep", "Components": [{ "Type": "ProceduralTransform" }] }] },
                     { "Name": "C", "Components": [{ "Type": "ProceduralTransform" }] }] })");
    RandomXorShift stream(99);
    const int32_t first = stream.NextInteger(), second = stream.NextInteger(), third = stream.NextInteger();
    ProceduralGroup& group = At<ProceduralGroup>("Group");
    // The second pass hands over no seed, so Regenerate has to keep the 99 of the first and start
    // its integers over.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0) group.Generate(99, true);
        if (pass == 1) group.Regenerate();
        EXPECT_EQ(Turner("Group").Random->Seed(), first);
        EXPECT_EQ(Turner("Group/B").Random->Seed(), second);
        EXPECT_EQ(Turner("Group/C").Random->Seed(), third);
    }
    EXPECT_FALSE(Turner("Group/B/Deep").Random) << "only its own parent group generates it";

    At("Group/C").SetSiblingIndex(0);
    // Collects the generators again after the move. C now stands ahead of B and goes from the
    // third integer to the second, behind the group's own transform.
    group.PopulateGenerators();
    group.Generate(99, true);
    EXPECT_EQ(Turner("Group/C").Random->Seed(), second);
}

TEST_F(ProceduralGeneratorTest, ATransformDrawsItsScaleFlipAndTurnInOrder) {
    LoadScene(R"({ "Name": "Flipped", "Components": [{ "Type": "ProceduralTransform", "ApplyScale": true,
                     "ScaleRange": [2, 2], "FlipXProbability": 1, "ApplyRotation": true }] },
                 { "Name": "Plain", "Components": [{ "Type": "ProceduralTransform", "ApplyScale": true,
                     "ScaleRange": [2, 2], "ApplyRotation": true, "RotationXRange": [10, 20] }] })");
    Turner("Flipped").Generate(5, true);
    Turner("Plain").Generate(5, true);
    EXPECT_EQ(At("Flipped").LocalScale(), Vector3(-2, 2, 2));
    EXPECT_EQ(At("Plain").LocalScale(), Vector3(2, 2, 2));

    // Without a chance of flipping no number is drawn for it, so the turn takes the second.
    RandomXorShift stream(5);
    // The scale uses up the first number although [2, 2] leaves nothing to choose. Yaw comes
    // before pitch, and spans the full circle because the scene sets no RotationYRange.
    stream.Next();
    const float yaw = stream.Range(0.0f, 360.0f), pitch = stream.Range(10.0f, 20.0f);
    EXPECT_LT(Angle(At("Plain").LocalRotation(), FromEuler(pitch, yaw, 0)), 1e-3f);

    // A copy that comes back turned still turns the same way for the same seed.
    const Quaternion first = At("Plain").LocalRotation();
    Turner("Plain").Generate(5, true);
    EXPECT_EQ(At("Plain").LocalRotation(), first);
}

TEST_F(ProceduralGeneratorTest, ATransformFollowsTheSlopeOnlyWhenItTurns) {
    // The box is 1 high and centred 0.5 down, so its top runs through the origin, 0.2 below both
    // copies. The zero yaw range leaves the slope as the only thing that can turn one.
    LoadScene(R"({ "Name": "Slope", "Layer": "Ground", "Rotation": [0, 0, 30],
                   "Components": [{ "Type": "BoxCollider", "Size": [40, 1, 40], "Center": [0, -0.5, 0] }] },
                 { "Name": "Turned", "Position": [0, 0.2, 0], "Components": [{ "Type": "ProceduralTransform",
                     "ApplyRotation": true, "RotationYRange": [0, 0], "OrientToGround": true }] },
                 { "Name": "Still", "Position": [0, 0.2, 0], "Components": [{ "Type": "ProceduralTransform",
                     "OrientToGround": true }] })");
    Turner("Turned").Generate(1, true);
    Turner("Still").Generate(1, true);
    EXPECT_GT(Dot(At("Turned").Up(), At("Slope").Up()), 0.9999f);
    EXPECT_EQ(At("Still").LocalRotation(), Quaternion());
}

TEST_F(ProceduralGeneratorTest, AnObjectThatNeverGeneratedRegeneratesWithItsSeed) {
    LoadScene(R"({ "Name": "Object", "Components": [{ "Type": "ProceduralObject", "Seed": 42 },
                                                      { "Type": "ProceduralTransform" }] })");
    // With no earlier Generate to repeat, the Seed field counts. The transform gets the first
    // integer drawn from 42, not 42 itself.
    At<ProceduralObject>("Object").Regenerate();
    EXPECT_EQ(Turner("Object").Random->Seed(), RandomXorShift(42).NextInteger());
}

/// Particle systems inside a grid that streams nothing.
class ProceduralParticlesTest : public ProceduralGeneratorTest {
protected:
    // The filters go in behind the last component, so text that is not empty must begin with a
    // comma. The JSON's own braces are doubled because Format reads single ones as placeholders.
    void Load(std::string_view filters) {
        LoadScene(Format(R"({{ "Name": "Grid", "Components": [{{ "Type": "ProceduralGrid", "Mode": "Editor" }}],
            "Children": [{{ "Name": "Dust", "Components": [
                {{ "Type": "ParticleSystem", "PlayOnEnable": false, "Emission": {{ "RateOverTime": 4 }}, "StartLifetime": 5 }},
                {{ "Type": "ProceduralParticleSystem", "UseQuantity": true, "QuantityRange": [3.9, 3.9],
                   "Bounds": [-2, -2, 4, 4] }} {0}] }}] }})",
                         filters));
        RunFrames();
    }

    ProceduralParticleSystem& Dust() { return At<ProceduralParticleSystem>("Grid/Dust"); }
    ParticleSystem& System() { return At<ParticleSystem>("Grid/Dust"); }
};

TEST_F(ProceduralParticlesTest, ABurstCutsItsNumberAndAFilterThatAlwaysPassesDrawsNothing) {
    Load("");
    Dust().Generate(8, true);
    ASSERT_EQ(System().ParticleCount(), 3);
    // Copied out, since the comparison below comes after another Load and another burst.
    const std::vector<Particle> unfiltered(System().Particles().begin(), System().Particles().end());

    Load(R"(, { "Type": "HeightFilter", "HeightRange": [-1, 1] })");
    Dust().Generate(8, true);
    ASSERT_EQ(System().ParticleCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(System().Particles()[i].Position, unfiltered[i].Position);

    Dust().Degenerate();
    EXPECT_EQ(System().ParticleCount(), 0);
}

TEST_F(ProceduralParticlesTest, TheRateEmitsOnlyOnceAParticleIsDue) {
    Load("");
    // An empty quantity leaves out the burst, so the particles counted below come from the rate
    // alone.
    Dust().QuantityRange = {0, 0};
    Dust().Generate(8, true);
    // Four a second: 0.2 s owes none, and the time goes on counting until one is due.
    RunFrames(12);
    Dust().EmitUsingRate();
    EXPECT_EQ(System().ParticleCount(), 0);
    // Sixteen frames are about 0.267 s, which owes 0.267 * 4 = 1.07 particles. The last four alone
    // would owe 0.27, so the call that emitted nothing must not have dropped its time.
    RunFrames(4);
    Dust().EmitUsingRate();
    EXPECT_EQ(System().ParticleCount(), 1);
    // The particle just emitted is taken off what was due, and the 0.07 left over is too little
    // for another.
    Dust().EmitUsingRate();
    EXPECT_EQ(System().ParticleCount(), 1);
}

}
}
