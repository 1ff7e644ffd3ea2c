/*
 * Checks how grouped objects are found by distance, direction or chance, and how they hand out
 * their user slots. The fixture places three members of one template around the world origin, plus
 * a manager that keeps the groups by id. Queries go from the manager to a group and see its
 * enabled members, while the slot test talks to one member directly.
 */
#include "framework/groups/GroupedObject.h"
#include "support/SceneTest.h"

namespace Corvantis::Groups {
namespace {

class GroupTest : public SceneTest {
protected:
    GroupTest() {
        AddFile("Member.json", R"({ "Components": [{ "Type": "GroupedObject", "GroupIds": ["Rocks", ""] }] })");
        LoadScene(R"({ "Name": "Behind", "Template": "Member", "Position": [0, 0, -1] },
                     { "Name": "Side", "Template": "Member", "Position": [1, 0, 0] },
                     { "Name": "Far", "Template": "Member", "Position": [0, 0, 5] },
                     { "Name": "Groups", "Components": [{ "Type": "ObjectGroupsManager" }] })");
    }
};

TEST_F(GroupTest, QueriesSeeTheEnabledMembers) {
    ObjectGroups& all = ObjectGroupsManager::Instance()->All;
    const ObjectGroup& rocks = *all["Rocks"];
    EXPECT_EQ(all.Count(), 1);

    Ref<SceneObject> found;
    float distance = 0;
    // Behind and Side are both 1 away; Behind is the one returned on this tie.
    rocks.TryGetClosest({}, found, distance);
    EXPECT_EQ(found->Name(), "Behind");
    // Behind lies 180 degrees off and drops out. Side is at exactly 90, so the angle limit is
    // inclusive.
    rocks.TryGetClosestInRange({}, 5, found, distance, Direction::Forward, 90);
    EXPECT_EQ(found->Name(), "Side");

    At("Side").SetActive(false);
    rocks.TryGetClosestInRange({}, 5, found, distance, Direction::Forward, 90);
    // The range is inclusive as well: Far is exactly 5 away.
    EXPECT_EQ(distance, 5);
    EXPECT_FALSE(rocks.TryGetClosestInRange({}, 4.9f, found, distance, Direction::Forward, 90));
    // A failed search overwrites the distance with the largest float, so an old value can't pass
    // for a result.
    EXPECT_EQ(distance, LargestFloat);
    EXPECT_TRUE(rocks.TryGetRandomWhere([](Ref<SceneObject> each) { return each->Name() == "Far"; }, found, 50));
    // Asking for an unknown id still gives a group that can be queried; it is just empty.
    EXPECT_FALSE(all["Birds"]->TryGetRandom(found));
}

TEST_F(GroupTest, UserSlotsFillExpireAndLock) {
    GroupedObject& rock = At<GroupedObject>("Far");
    SceneObject &first = At("Behind"), &second = At("Side");
    EXPECT_TRUE(rock.AddUser(first, 2));
    EXPECT_FALSE(rock.AddUser(second) || rock.CanBeUsedBy(second));
    // A full object still admits the user that already holds the slot.
    EXPECT_TRUE(rock.CanBeUsedBy(first));

    RunSeconds(2);
    EXPECT_TRUE(rock.AddUser(second));
    // A destroyed user gives its slot back without waiting for a time limit.
    DestroyNow(second);
    EXPECT_TRUE(rock.CanUse());

    rock.Lock();
    EXPECT_FALSE(rock.AddUser(first));
    // Disabling the object also clears its lock.
    rock.SetEnabled(false);
    EXPECT_TRUE(rock.CanUse());
}

}
}
