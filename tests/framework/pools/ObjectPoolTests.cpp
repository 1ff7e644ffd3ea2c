/*
 * Checks the life of pooled objects: taking a copy, placing it, returning it, filling the pool in
 * advance, and the automatic return of effects and of objects out of view. The fixture loads a
 * pool that allows two copies of Rock, next to an effect manager, on an object that is moved and
 * scaled so that placement errors show. Static ObjectPool calls work on that pool, and a reference
 * that tests false means no copy was given. Timed tests advance game time around the moment when a
 * copy should go back.
 */
#include "framework/behaviours/EventRelays.h"
#include "framework/pools/ObjectPool.h"
#include "framework/pools/PooledEffectCleanup.h"
#include "framework/pools/Preinstantiator.h"
#include "framework/timing/Framerate.h"
#include "platform/content/Templates.h"
#include "support/SceneTest.h"

namespace Corvantis::Pools {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ObjectPoolTest : public SceneTest {
protected:
    ObjectPoolTest() {
        AddFile("Rock.json", R"({ "Components": [{ "Type": "OnEnabledEvents" }] })");
        LoadScene(R"({ "Name": "Pool", "Scale": 2, "Position": [1, 0, 0], "Components": [
            { "Type": "ObjectPool", "Limits": [{ "Template": "Rock", "Count": 2 }] }, { "Type": "PooledEffectManager" }] })");
        Rock = Templates::Load("Rock");
    }

    // Writes a template whose cleanup settings are the given JSON members and returns its effect
    // component, which stands for the template in GetEffect calls. The limit of 500 is high enough
    // not to matter except where a test uses it up.
    static Ref<PooledEffect> Effect(std::string name, std::string cleanup) {
        AddFile(name + ".json", R"({ "Components": [{ "Type": "PooledEffect", "InstanceLimit": 500 },
                                                    { "Type": "PooledEffectCleanup", )" +
                                    cleanup + "}] }");
        return Templates::Load(name).GetComponent<PooledEffect>();
    }

    Ref<SceneObject> Rock;
};

TEST_F(ObjectPoolTest, TheLimitCapsCopiesAndAReturnedOneIsHandedOutOnce) {
    const Ref<SceneObject> first = ObjectPool::Get(Rock);
    EXPECT_TRUE(ObjectPool::Get(Rock));
    EXPECT_FALSE(ObjectPool::Get(Rock));

    // Returns the copy again from inside its own disabling, on top of the repeated call below. If
    // the pool stored it twice, the last Get of this block would hand out an object already in
    // use.
    first->GetComponent<Util::OnEnabledEvents>()->OnDisabled.Add(this, [&] { ObjectPool::Cleanup(first); });
    ObjectPool::Cleanup(first);
    ObjectPool::Cleanup(first);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(ObjectPool::Get(Rock), first);
    EXPECT_TRUE(first->IsActive());
    EXPECT_FALSE(ObjectPool::Get(Rock));

    ObjectPool::Cleanup(first);
    DestroyNow(first);
    // The destroyed copy must not be handed out, and it still counts towards the limit of 2, so no
    // replacement is made.
    EXPECT_FALSE(ObjectPool::Get(Rock));
}

TEST_F(ObjectPoolTest, FreeCopiesAreFoundByTheirCurrentName) {
    // This template's object is also named Rock, so a free Rock copy serves for it: the name
    // decides, not the template.
    AddFile("Pebble.json", R"({ "Name": "Rock" })");
    const Ref<SceneObject> rock = ObjectPool::Get(Rock);
    ObjectPool::Cleanup(rock);
    EXPECT_EQ(ObjectPool::Get(Templates::Load("Pebble")), rock);

    rock->SetName("Chipped");
    ObjectPool::Cleanup(rock);
    // Under its new name the free copy no longer matches Rock; the caller has to ask for Chipped.
    EXPECT_NE(ObjectPool::Get(Rock), rock);
    EXPECT_EQ(ObjectPool::Get(Rock, true, "Chipped"), rock);
}

TEST_F(ObjectPoolTest, ACopyIsPlacedBeforeItIsEnabled) {
    const Ref<SceneObject> rock = ObjectPool::Get(Rock, false);
    Vector3 seenAt;
    rock->GetComponent<Util::OnEnabledEvents>()->OnEnabled.Add(this, [&] { seenAt = rock->Position(); });
    ObjectPool::Cleanup(rock);

    ObjectPool::GetAtLocal(Rock, At("Pool"), {0, 1, 0}, {});
    // The pool object's scale of 2 and position (1, 0, 0) turn local (0, 1, 0) into (1, 2, 0).
    // Seeing this inside OnEnabled proves that placement came first.
    EXPECT_EQ(seenAt, Vector3(1, 2, 0));
    // Half the local scale under a parent of scale 2 keeps the world scale at 1.
    EXPECT_EQ(rock->LocalScale(), Vector3(0.5f));
    ObjectPool::Cleanup(rock);
    EXPECT_FALSE(rock->Parent());

    EXPECT_FALSE(ObjectPool::GetAt(Rock, nullptr, true));
    EXPECT_EQ(ObjectPool::GetUiAt(Rock, At("Pool")), rock);
    // Placed as interface, the copy takes local scale 1 and so follows its parent's scale.
    EXPECT_EQ(rock->LocalScale(), Vector3(1));
}

TEST_F(ObjectPoolTest, CleanupDestroysStrangersAndDoesNothingWithoutAPool) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.AddComponent(*FindType("PooledChildrenCleanup"), [](Component&) {});
    const Ref<SceneObject> stranger = SceneObject::Create("Stranger", parent),
                           rock = ObjectPool::GetAt(Rock, parent, true);
    // Disabling the parent cleans up its children: the one the pool did not make is destroyed,
    // while the pooled one is switched off and stays where it is.
    parent.SetActive(false);
    RunFrames();
    EXPECT_FALSE(stranger);
    EXPECT_FALSE(rock->ActiveSelf());
    EXPECT_EQ(rock->Parent().Get(), &parent);

    DestroyNow(At("Pool"));
    EXPECT_FALSE(ObjectPool::Cleanup(parent));
    EXPECT_FALSE(ObjectPool::Get(Rock));
}

TEST_F(ObjectPoolTest, PreinstantiatedCopiesComeOnTopOfTheLimit) {
    // An entry without a template is reported by its name and the next one is still filled.
    Make<Preinstantiator>([&](auto& filler) { filler.InstanceCounts = {{{nullptr, 1}, "Lost"}, {{Rock, 5}, "Rock"}}; });
    EXPECT_THAT(TakeProblems(), ElementsAre("Unable to instantiate object 'Lost'"));
    int count = 0;
    while (ObjectPool::Get(Rock)) ++count;
    // 5 made in advance plus the 2 that the limit allows on demand.
    EXPECT_EQ(count, 7);

    ObjectPool::Instance()->Pool().Report();
    // The report counts the 2 copies made on demand, not the 5 from the filler, and the generated
    // Preinstantiator takes the same number.
    EXPECT_EQ(LogLines.back(), "Rock\t\t\t\t\t\t\t\t2\n\nTotal = 2");
    ObjectPool::Instance()->Pool().GeneratePreinstantiator();
    EXPECT_EQ(FindComponents<Preinstantiator>().back()->InstanceCounts.at(0).Count, 2);
}

TEST_F(ObjectPoolTest, EffectsAreReturnedAtTheFirstCheckAfterTheyFinish) {
    // The times fit a check once a second: Timed ends at 1.5 s and goes at 2, Capped reaches its
    // limit at 2.5 s and goes at 3.
    const auto timed = ObjectPool::GetEffectAt(Effect("Timed", R"("Duration": 1.5)"), At("Pool"), Vector3());
    const auto capped = ObjectPool::GetEffect(Effect("Capped", R"("Duration": 9, "MaxDuration": 2.5)"), nullptr);
    const auto broken = ObjectPool::GetEffectAt(Effect("Broken", R"("Duration": 9)"), nullptr, Vector3(NAN));
    EXPECT_EQ(timed->Owner()->Name(), "Pool");

    RunSeconds(1.9f);
    // An effect with a NaN position is destroyed and reported rather than returned for reuse.
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("bad transform - destroying: Broken")));
    EXPECT_FALSE(broken);
    EXPECT_TRUE(timed->Host().IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(timed->Host().IsActive());
    EXPECT_TRUE(capped->Host().IsActive());
    RunSeconds(1);
    EXPECT_FALSE(capped->Host().IsActive());
}

TEST_F(ObjectPoolTest, SlowFramesCutEffectsShort) {
    FrameTime = 1.0 / 45;
    Framerate::FramerateManager::Instance();
    // The loop below ends when the limit of 500 copies is reached.
    const Ref<PooledEffect> effect = Effect("Thin", R"("Duration": 9, "FramerateThreshold": 30)");
    while (ObjectPool::GetEffect(effect, nullptr)) continue;
    RunSeconds(1.5f);
    // About 312 of the 500 should remain at 45 frames a second; the margin allows for a share that
    // is not exact.
    EXPECT_NEAR(FindComponents<PooledEffect>().size(), 500 * (1 - 0.375), 35);
}

TEST_F(ObjectPoolTest, AnObjectOutOfViewIsCleanedUpAfterItsDelay) {
    AddFile("Leaf.json", R"({ "Components": [{ "Type": "OffscreenCleanup", "Delay": 3 }] })");
    const Ref<SceneObject> leaf = ObjectPool::Get(Templates::Load("Leaf"));
    RunSeconds(1);
    // Nothing is drawn here, so the visibility hooks are sent by hand.
    leaf->Send(Hook::OnBecameVisible, [](Component& each) { each.OnBecameVisible(); });
    RunSeconds(9);
    leaf->Send(Hook::OnBecameInvisible, [](Component& each) { each.OnBecameInvisible(); });
    // The delay of 3 s runs from the loss of sight: the 9 s in view don't count, so the leaf is
    // still there after 2.9 s and gone after 3.1.
    RunSeconds(2.9f);
    EXPECT_TRUE(leaf->IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(leaf->IsActive());
}

}
}
