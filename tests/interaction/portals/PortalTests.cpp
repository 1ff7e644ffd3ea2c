/*
 * Checks what portals do for a creature: which one becomes its checkpoint, how far each trigger
 * reaches, where a gate sends it and which portal counts as closest. The tests place portals
 * beside the arena's own, Arena/Start, which takes part as a checkpoint and as a candidate. Choose
 * changes the creature's element and with it what the same portal can do, so the order of moving,
 * choosing and checking matters.
 */
#include "characters/ArenaTest.h"
#include "interaction/portals/PortalManager.h"
#include "platform/physics/Collider.h"

namespace Corvantis::Portals {
namespace {

using Creatures::Element;

class PortalTest : public ArenaTest {
protected:
    static float ReachOf(std::string_view portal) { return At<SphereCollider>(portal).Radius(); }
    static Portal& PortalAt(std::string_view name) { return At<Portal>(name); }
};

// A portal's trigger reaches 1.1 units, and three times as far while it can only be a checkpoint.
TEST_F(PortalTest, APortalOfTheCreaturesOwnElementReachesFartherOnlyWhileItCanBeNothingButACheckpoint) {
    Play(R"({ "Name": "Spring", "Template": "Portals/Water", "Position": [12, 0, 0] })");
    RunFrames(2);
    EXPECT_FLOAT_EQ(ReachOf("Spring"), 3.3f);
    EXPECT_FLOAT_EQ(ReachOf("Arena/Start"), 1.1f) << "it is the checkpoint already";

    // From x 9.5 the portal at 12 is 2.5 units off: inside a reach of 3.3, outside 1.1. Becoming
    // the checkpoint shrinks Spring and lets Start grow, as that can now become one again.
    Creature().Host().SetPosition({9.5f, 0, 0});
    RunFrames(3);
    EXPECT_EQ(Creature().LastUsedPortal().Get(), &PortalAt("Spring")) << "reached at 2.5 units";
    EXPECT_FLOAT_EQ(ReachOf("Spring"), 1.1f);
    EXPECT_FLOAT_EQ(ReachOf("Arena/Start"), 3.3f);

    Creature().Host().SetPosition({0, 0, -12});
    RunFrames(3);
    Choose(Element::Fire);
    EXPECT_FLOAT_EQ(ReachOf("Spring"), 1.1f) << "a portal that Ahi can use keeps its own size";
    EXPECT_FLOAT_EQ(ReachOf("Arena/Start"), 1.1f);
}

TEST_F(PortalTest, SceneWiringMakesTheClosestPortalACheckpointAndTriesAgainAfterARefusal) {
    Play(R"({ "Name": "Spring", "Template": "Portals/Water", "Position": [12, 0, 0] },
        { "Name": "Mark", "Position": [11, 0, 3], "Components": [{ "Type": "SetPortalCheckpoint", "TargetMethod": "Closest" }] })");
    Creature().Host().SetPosition({0, 0, -12});
    RunFrames(3);
    Choose(Element::Fire);
    auto& mark = At<SetPortalCheckpoint>("Mark");
    mark.Activate();
    EXPECT_FALSE(Creature().LastUsedPortal()) << "a water portal is no checkpoint for Ahi";

    // The refused call did not use Mark up, so it works now that the element fits.
    Choose(Element::Water);
    mark.Activate();
    EXPECT_EQ(Creature().LastUsedPortal().Get(), &PortalAt("Spring"));
    // Start is made the checkpoint by hand, so that a second success of Mark would show as a
    // change back to Spring.
    ASSERT_TRUE(PortalAt("Arena/Start").TrySetCheckpoint());
    mark.Activate();
    EXPECT_EQ(Creature().LastUsedPortal().Get(), &PortalAt("Arena/Start")) << "it acts once";
}

// Both gates belong to one group; the lone gate's group holds only itself.
TEST_F(PortalTest, AGateSendsTheCreatureToTheClosestOtherGateOfItsGroup) {
    // The group serves twice, as the target that the gate looks for and as the group it belongs
    // to.
    const auto gate = [](std::string_view name, int x, int z, std::string_view group) {
        return fmt::format(R"({{ "Name": "{}", "Template": "Portals/Teleporter", "Position": [{}, 0, {}],
            "Components": [{{ "Type": "Portal", "TargetId": "{}" }}, {{ "Type": "GroupedObject", "GroupIds": ["{}"] }}] }})",
                           name, x, z, group, group);
    };
    Play(gate("Near", -8, 0, "Gates") + "," + gate("Far", -8, 30, "Gates") + "," + gate("Lone", 8, -8, "Alone"));
    // Near is in the group itself and at distance 0, so it has to be left out of its own search.
    EXPECT_EQ(PortalAt("Near").GetTeleportTarget().Get(), &PortalAt("Far"));
    EXPECT_FALSE(At("Lone/Arrow").IsActive());

    Creature().Host().SetPosition({-8, 0, 0});
    ASSERT_TRUE(RunUntil([] { return Position().z > 25; }, 3));
    AwaitArrival();
    EXPECT_THAT(Position(), IsNear(Vector3(-8, 0, 30), 0.5f));

    Creature().Host().SetPosition({8, 0, -8});
    RunSeconds(2);
    // Lone names a target, but its group holds no other gate, so the search comes back empty and
    // the creature stays.
    EXPECT_TRUE(PortalAt("Lone").HasTeleportTarget());
    EXPECT_FALSE(PortalAt("Lone").GetTeleportTarget());
    EXPECT_THAT(Position(), IsNear(Vector3(8, 0, -8), 0.5f)) << "it has nowhere to send it";
}

TEST_F(PortalTest, OfTwoPortalsEquallyNearTheEarlierIsTheClosestAndAnObstructedOneIsPassedOver) {
    Play(R"({ "Name": "West", "Template": "Portals/Fire", "Position": [-10, 0, 10] },
        { "Name": "East", "Template": "Portals/Fire", "Position": [10, 0, 10],
          "Components": [{ "Type": "Portal", "CanSpawnMask": "Props" }] },
        { "Name": "Crate", "Layer": "Props", "Position": [10, 0.5, 9], "Components": [{ "Type": "BoxCollider" }] })");
    const PortalManager& portals = *PortalManager::Instance();
    // Both lie 10 units across and 10 along from here, about 14.14 away, so only their order
    // decides.
    EXPECT_EQ(portals.GetClosestTo(Vector3(0, 0, 20)).Get(), &PortalAt("West"));
    EXPECT_EQ(portals.GetClosestTo(Vector3(7, 0, 10)).Get(), &PortalAt("East")) << "a point asks nothing of the crate";

    Creature().Host().SetPosition({7, 0, 10});
    RunFrames(2);
    // Asked for a player, the search also heeds what stands at a portal: East is just 3 units
    // away, but its mask finds the crate.
    EXPECT_EQ(portals.GetClosestTo(Ref(&Player())).Get(), &PortalAt("Arena/Start"))
        << "the crate stands where East puts one";
    // Without a player the distance is taken from the world's origin, about 14.14, and not from
    // the creature at x 7, which is 17 away.
    EXPECT_FLOAT_EQ(PortalManager::GetDistanceToPlayer(&PortalAt("West"), nullptr), Length(Vector3(-10, 0, 10)));
}

}
}
