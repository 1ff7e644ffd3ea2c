/*
 * Takes the same prefab from the object pool ten times over, spoils each copy through normal play,
 * and checks that the next one starts in the state a new one would have. Each round has to end
 * with the copy inactive, which is how it goes back to the pool; otherwise the next round would
 * get a fresh copy and prove nothing. That is why the ends of the rounds are asserted and not
 * merely expected.
 */
#include "characters/ArenaTest.h"
#include "framework/pools/ObjectPool.h"
#include "framework/pools/PooledEffect.h"
#include "interaction/damage/DestroyOnTrigger.h"
#include "platform/content/Templates.h"
#include "platform/physics/Rigidbody.h"

namespace Corvantis::Pools {
namespace {

// What the pool hands out again must start as if it were new: the tenth copy is compared with the first.
class PoolReuseTest : public ArenaTest {
protected:
    static constexpr int Uses = 10;
};

TEST_F(PoolReuseTest, AShotTurnedBackOnceStartsItsNextFlightArmedAndOutward) {
    Play();
    const auto shot = Templates::Load("Hazards/Shot").GetComponent<PooledEffect>();
    const auto burst = Templates::Load("Hazards/ShotBurst").GetComponent<Damage::DestructionEffect>();
    const auto returned = Templates::Load("Hazards/ReturnedShotBurst").GetComponent<Damage::DestructionEffect>();
    for (int use = 0; use < Uses; ++use) {
        SCOPED_TRACE(fmt::format("use {}", use + 1));
        const Ref<SceneObject> copy = &ObjectPool::GetEffectAt(shot, nullptr, Vector3(0, 1, 30))->Host();
        auto& destroyer = *copy->GetComponent<Damage::DestroyOnTrigger>();
        auto& damageable = *copy->GetComponent<Damage::Damageable>();
        EXPECT_TRUE(destroyer.IsArmed());
        EXPECT_FALSE(destroyer.IsReflected());
        // Reflecting a shot swaps its destruction effect for the returned one, so from the second
        // use on this shows that the swap was undone. The same holds for the armed and reflected
        // flags and for the two child models.
        EXPECT_EQ(damageable.DestructionEffectPrefab, burst);
        EXPECT_EQ(damageable.Health(), damageable.StartingHealth);
        EXPECT_TRUE(copy->Find("Outward")->IsActive());
        EXPECT_FALSE(copy->Find("Returning")->IsActive());
        // A velocity left over from the last flight would carry the new shot off its course.
        EXPECT_EQ(copy->GetComponent<Rigidbody>()->Velocity(), Vector3());

        RunFrames(2);
        destroyer.Reflect();
        EXPECT_EQ(damageable.DestructionEffectPrefab, returned);
        damageable.Kill();
        // The frames let the kill take effect and the copy go inactive before the next use asks
        // for one.
        RunFrames(2);
        ASSERT_FALSE(copy->IsActive());
    }
}

TEST_F(PoolReuseTest, APickupPopsInPaysAndGoesAwayOnItsTenthUseAsOnItsFirst) {
    // The lifetime is cut to 2 seconds so that the uses which wait for the pearl to expire stay
    // short.
    AddFile("Tests/ShortPearl.json",
            R"({ "Template": "Pickups/Pearl", "Components": [{ "Type": "QuorvelPickup", "Lifetime": 2 }] })");
    Play();
    const Ref<SceneObject> pearl = Templates::Load("Tests/ShortPearl");
    for (int use = 0; use < Uses; ++use) {
        SCOPED_TRACE(fmt::format("use {}", use + 1));
        const Ref<SceneObject> copy = ObjectPool::GetAt(pearl, Vector3(0, 0, 6), Quaternion());
        const Ref<SceneObject> model = copy->Find("Model");
        // The model starts below a tenth of its size and has grown to full size 0.6 seconds later.
        // A reused copy that kept its old scale would fail here.
        EXPECT_LT(model->LocalScale().x, 0.1f);
        RunSeconds(0.6f);
        EXPECT_THAT(model->LocalScale(), IsNear(Vector3(1)));

        // Even uses collect the pearl and odd ones let it expire, so each way of ending is
        // followed by the other and both must leave the copy fit for reuse.
        if (use % 2 == 0) {
            const int32_t score = Player().Score();
            Creature().Host().SetPosition(copy->Position());
            ASSERT_TRUE(RunUntil([&] { return !copy->IsActive(); }, 0.5f));
            EXPECT_EQ(Player().Score(), score + 50);
            // The creature goes back to the origin; standing on the spot, it would collect the
            // next pearl before its growth could be checked.
            Creature().Host().SetPosition({});
        } else {
            // Left alone, it shrinks away when its time is up.
            RunSeconds(1.3f);
            EXPECT_TRUE(copy->IsActive());
            ASSERT_TRUE(RunUntil([&] { return !copy->IsActive(); }, 0.5f));
        }
        RunFrames(2);
    }
}

TEST_F(PoolReuseTest, AMachinesFragmentsFlyApartAndSettleAwayOnEveryBurst) {
    Play();
    const auto machineBurst = Templates::Load("Effects/MachineBurst").GetComponent<PooledEffect>();
    std::vector<Vector3> firstPlaces;  // Each fragment's place and scale.
    for (int use = 0; use < Uses; ++use) {
        SCOPED_TRACE(fmt::format("use {}", use + 1));
        const Ref<SceneObject> copy = &ObjectPool::GetEffectAt(machineBurst, nullptr, Vector3(0, 0, -10))->Host();
        const Ref<SceneObject> fragments = copy->Find("Fragments");
        std::vector<Vector3> places;
        for (int i = 0; i < fragments->ChildCount(); ++i) {
            const SceneObject& piece = fragments->Child(i);
            EXPECT_TRUE(piece.IsActive());
            places.push_back(piece.LocalPosition());
            places.push_back(piece.LocalScale());
        }
        // The first use sets the standard, and the comparison below it is trivially true that
        // time. From the second use on, pieces that were not put back in place and scale show up
        // as a difference.
        if (use == 0) firstPlaces = places;
        EXPECT_EQ(places, firstPlaces);

        RunSeconds(0.4f);
        float farthest = 0;
        for (int i = 0; i < fragments->ChildCount(); ++i) {
            // Places and scales alternate in the list, so the place of fragment i is at index 2 *
            // i.
            farthest = std::max(farthest, Distance(fragments->Child(i).LocalPosition(), firstPlaces[2 * i]));
        }
        EXPECT_GT(farthest, 1);
        RunSeconds(4.3f);
        // By now 4.7 seconds have passed since the burst. The fragments go inactive first and the
        // burst itself follows, so the next use has to switch every piece on again.
        for (int i = 0; i < fragments->ChildCount(); ++i) EXPECT_FALSE(fragments->Child(i).IsActive()) << i;
        ASSERT_TRUE(RunUntil([&] { return !copy->IsActive(); }, 1));
    }
}

}
}
