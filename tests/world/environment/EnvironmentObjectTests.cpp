/*
 * Checks how an object samples the pollution around it and how renderers turn the sample into
 * colours and values. An environment object takes a sample when it is enabled, then slow sliced
 * ones, and switches to sampling per frame for a while once the pollution has moved. It hands each
 * state on to the behaviours on itself and its children, here a Probe that counts the calls or one
 * of the renderers. Tests change the map with Pollute and then run time until the next sample can
 * have arrived.
 */
#include "platform/render/SpriteRenderer.h"
#include "world/environment/EnvironmentObject.h"
#include "world/environment/EnvironmentRenderers.h"
#include "world/environment/EnvironmentTest.h"

namespace Corvantis::Environment {
namespace {

using testing::ElementsAre;
using testing::Eq;
using testing::FloatNear;

/// Counts what its object tells it.
class Probe : public EnvironmentBehaviour {
public:
    void InitEnvironment(EnvironmentState state) override { Record(Inits, state); }
    void UpdateEnvironmentSliced(EnvironmentState state) override { Record(Sliced, state); }
    void UpdateEnvironmentPerFrame(EnvironmentState state) override { Record(PerFrame, state); }

    int Inits = 0, Sliced = 0, PerFrame = 0;
    // Starts outside the range of pollution, so a probe that was not told anything cannot pass for
    // one on clean ground.
    float Pollution = -1;

private:
    void Record(int& count, EnvironmentState state) {
        ++count;
        Pollution = state.Pollution;
    }
};

class EnvironmentObjectTest : public EnvironmentTest {
protected:
    /// An object that samples for a probe on a child.
    EnvironmentObject& Plant(Vector3 position = {}) {
        SceneObject& plant = SceneObject::Create("Plant");
        // The position and the probe are in place before the environment object is added, so its
        // first sample is taken at the right spot and finds a listener.
        plant.SetPosition(position);
        SceneObject::Create("Leaves", plant).AddComponent<Probe>();
        return plant.AddComponent<EnvironmentObject>();
    }
    static Probe& ProbeOf(EnvironmentObject& object) { return *object.GetComponentInChildren<Probe>(); }

    /// Runs until the object leaves the fast path, and gives the seconds that took.
    float SecondsOnTheFastPath(EnvironmentObject& object) {
        float seconds = 0;
        // Adds one frame time per RunFrames call, so the result is exact to about a frame. The
        // 20-second cap ends the loop if the object does not leave the fast path.
        for (; object.CanUpdatePerFrame() && seconds < 20; seconds += static_cast<float>(FrameTime)) RunFrames();
        return seconds;
    }
};

TEST_F(EnvironmentObjectTest, SamplesSlowlyUntilThePollutionMovesAndThenEveryFrameForFiveSeconds) {
    Load();
    Pollute(0.6f);
    EnvironmentObject& object = Plant();
    Probe& probe = ProbeOf(object);
    RunFrames();
    EXPECT_EQ(probe.Inits, 1);
    EXPECT_THAT(probe.Pollution, FloatNear(0.6f, 0.002f));

    // Small changes are no movement.
    Pollute(0.57f);
    // The change from 0.6 to 0.57 is under the 0.05 that counts as movement, so four seconds bring
    // two slow samples, one every two seconds, and none per frame.
    int sliced = probe.Sliced;
    RunSeconds(4);
    EXPECT_EQ(probe.Sliced - sliced, 2);
    EXPECT_EQ(probe.PerFrame, 0);
    EXPECT_THAT(probe.Pollution, FloatNear(0.57f, 0.002f));

    Pollute(0.5f);
    sliced = probe.Sliced;
    // The move to 0.5 is noticed by the next slow sample, at most two seconds away, hence the
    // limit of 2.05.
    ASSERT_TRUE(RunUntil([&] { return probe.PerFrame > 0; }, 2.05f));
    EXPECT_EQ(probe.Sliced - sliced, 1);
    EXPECT_THAT(SecondsOnTheFastPath(object), FloatNear(5, 0.05f));
    // No sliced samples are taken during the fast path, so the count still stands at the one that
    // started it.
    EXPECT_EQ(probe.Sliced - sliced, 1);
    const int perFrame = probe.PerFrame;
    // Five seconds at 60 frames a second make 300 calls.
    EXPECT_NEAR(perFrame, 300, 3);

    RunSeconds(4.1f);
    EXPECT_EQ(probe.PerFrame, perFrame);
    // Back on the slow path, 4.1 seconds add two samples to the one that noticed the move.
    EXPECT_EQ(probe.Sliced - sliced, 3);
}

TEST_F(EnvironmentObjectTest, EveryFurtherStepFromTheLastReferenceKeepsTheFastPathForFiveSecondsMore) {
    Load();
    Pollute(0.9f);
    EnvironmentObject& object = Plant();
    RunFrames();
    Pollute(0.8f);
    ASSERT_TRUE(RunUntil([&] { return object.CanUpdatePerFrame(); }, 2.05f));

    // As when a jet sweeps over it: each of these is less than 0.05 from the one before, but the second is more than
    // that from 0.8.
    RunSeconds(3);
    Pollute(0.76f);
    RunSeconds(1);
    // Four of the five seconds have gone, so one would be left if the 0.04 from the last value
    // were what counted. Measured from the reference 0.8 the step is 0.08, which starts the five
    // seconds again.
    Pollute(0.72f);
    EXPECT_THAT(SecondsOnTheFastPath(object), FloatNear(5, 0.05f));
}

TEST_F(EnvironmentObjectTest, AnObjectThatComesBackSamplesWhereItIsAtOnce) {
    Load();
    // The two values pollute the two sides of the map differently: the object starts on the clean
    // side at x = -20 and is moved to the polluted one at x = 20 while inactive.
    Pollute(0, 1);
    EnvironmentObject& object = Plant({-20, 0, 0});
    RunFrames();
    object.Host().SetActive(false);
    object.Host().SetPosition({20, 0, 0});
    object.Host().SetActive(true);
    // No frame has run since the object was enabled, so the second init must come from enabling
    // itself.
    EXPECT_EQ(ProbeOf(object).Inits, 2);
    EXPECT_THAT(ProbeOf(object).Pollution, FloatNear(1, 1e-6f));
    EXPECT_THAT(object.State().Pollution, FloatNear(1, 1e-6f));
}

TEST_F(EnvironmentObjectTest, WithoutAManagerTheStateStaysClean) {
    // The scene has an update manager but no environment manager: init and sliced updates still
    // arrive, with a pollution of 0.
    LoadScene(R"({"Name": "Managers", "Components": [{"Type": "UpdateManager"}]})");
    EnvironmentObject& object = Plant();
    RunSeconds(2.1f);
    EXPECT_EQ(ProbeOf(object).Inits, 1);
    EXPECT_GE(ProbeOf(object).Sliced, 1);
    EXPECT_EQ(ProbeOf(object).Pollution, 0);
}

class EnvironmentRendererTest : public EnvironmentTest {
protected:
    template <class T>
    static T& Look(FunctionRef<void(T&)> setUp = [](T&) {}) {
        SceneObject& object = SceneObject::Create("Look");
        // The renderer is added first because the component under test draws through the one on
        // its own object.
        object.AddComponent<SpriteRenderer>();
        return object.AddComponent<T>(setUp);
    }
};

TEST_F(EnvironmentRendererTest, AColourIsSetAtOnceAndThenFollowsSmoothly) {
    Load();
    Pollute(1);
    auto& look = Look<EnvironmentRendererColor>([](EnvironmentRendererColor& color) {
        color.MaterialIndex = 1;
        color.ColorForPollution = {{{0, Color::Green}, {1, Color::Black}}};
    });
    const EnvironmentObject& object = look.Host().AddComponent<EnvironmentObject>();
    // A property that was not set reads as Clear, which differs from both ends of the gradient, so
    // it cannot be taken for a result.
    const auto tint = [&] { return look.Renderer->SlotProperties(1).GetColor("_Tint").value_or(Color::Clear); };
    RunFrames();
    EXPECT_EQ(tint(), Color::Black);

    Pollute(0);
    ASSERT_TRUE(RunUntil([&] { return object.CanUpdatePerFrame(); }, 2.05f));
    RunSeconds(1);
    // Critically damped over a second: (1 + 2t)e^-2t of the way is left.
    EXPECT_THAT(look.Pollution(), FloatNear(0.41f, 0.03f));
    // Green falls from 1 to 0 as pollution rises, so the tint must follow the smoothed pollution
    // and not the raw sample, which is already 0.
    EXPECT_THAT(tint().g, FloatNear(1 - look.Pollution(), 0.01f));
    RunSeconds(3);
    EXPECT_LT(look.Pollution(), 0.02f);
}

TEST_F(EnvironmentRendererTest, ValuesComeInSharedStepsThatAreMadeOnce) {
    Load();
    auto& first = Look<EnvironmentRendererValue>();
    auto& second = Look<EnvironmentRendererValue>();
    const auto valueOf = [&](float value) { return first.GetBlockForValue(value).GetFloat("_Pollution").value(); };
    // The range is cut into three equal parts and not rounded to the nearest step: 0.33 * 3 = 0.99
    // is still in the first, 0.34 * 3 = 1.02 in the second, whose value is 1 / 2. Values outside 0
    // to 1 go to the nearer end, and a NaN gives 0.
    const std::pair<float, float> steps[] = {{0.33f, 0}, {0.34f, 0.5f}, {0.66f, 0.5f}, {0.67f, 1},
                                             {1, 1},     {1.5f, 1},     {-1, 0},       {NAN, 0}};
    for (const auto& [value, expected] : steps) EXPECT_EQ(valueOf(value), expected) << value;

    // Addresses are compared, since equal contents would not show that two renderers share a
    // block.
    EXPECT_EQ(&second.GetBlockForValue(0.5f), &first.GetBlockForValue(0.5f));
    EXPECT_EQ(&second.Blocks(), &first.Blocks());
    const auto created = [&] {
        return std::ranges::count_if(LogLines,
                                     [](std::string_view line) { return line.starts_with("Created material block"); });
    };
    // Three blocks serve both renderers and all the lookups above; the look with its own property
    // adds the fourth.
    EXPECT_EQ(created(), 3);
    EXPECT_THAT(LogLines, testing::Contains("Created material block for '_Pollution': 0.5"));

    // Another property has blocks of its own; a single step would have nothing to divide by.
    auto& single = Look<EnvironmentRendererValue>([](EnvironmentRendererValue& value) {
        value.ValueProperty = "_Glow";
        value.ValueBlocks = 1;
    });
    EXPECT_EQ(single.GetBlockForValue(1).GetFloat("_Glow"), 1);
    EXPECT_NE(&single.Blocks(), &first.Blocks());
    EXPECT_EQ(created(), 4);
}

TEST_F(EnvironmentRendererTest, AValueGoesToTheWholeRenderer) {
    Load();
    Pollute(1);
    auto& look = Look<EnvironmentRendererValue>(
        [](EnvironmentRendererValue& value) { value.ValueForPollution = Curve::Linear(0, 1, 1, 0); });
    look.Host().AddComponent<EnvironmentObject>();
    RunFrames();
    // The curve is turned round, so full pollution gives 0. A property that was not set would come
    // back empty and not equal 0, so this also proves the write.
    EXPECT_THAT(look.Renderer->Properties.GetFloat("_Pollution"), Eq(0));
}

TEST_F(EnvironmentRendererTest, ASpriteShowsOnlyAboveItsAlphaThreshold) {
    Load();
    auto& sprite = Look<EnvironmentSpriteColor>();
    // The alphas 0.05 and 0.06 lie on either side of the threshold, and 0.055 below just separates
    // them. The colour is written even when the sprite is hidden.
    for (const float alpha : {0.0f, 0.05f, 0.06f, 1.0f}) {
        sprite.ColorForPollution = {{{0, Color::Red.WithAlpha(alpha)}}};
        // The state is handed over directly, without an environment object; the gradient has a
        // single key, so the 0.2 does not affect the colour.
        sprite.InitEnvironment(StateOf(0.2f));
        EXPECT_EQ(sprite.Renderer->IsEnabled(), alpha > 0.055f) << alpha;
        EXPECT_EQ(sprite.Renderer->Color, Color::Red.WithAlpha(alpha));
    }
}

}
}
