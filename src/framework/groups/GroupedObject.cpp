/*
 * Enters a component's host into the groups it names on enabling, takes it out on disabling, and
 * keeps the list of its users in between. A destroyed user stays in that list until AddUser or
 * RemoveUser sweeps it out; UserCount skips it meanwhile, so it never takes up a place.
 */
#include "framework/groups/GroupedObject.h"

#include "framework/extensions/ListExtensions.h"

namespace Corvantis::Groups {

void GroupedObject::Describe(TypeBuilder<GroupedObject>& type) {
    type.Field("GroupIds", &GroupedObject::GroupIds)
        .Field("MaxUserCount", &GroupedObject::MaxUserCount)
        .Field("Locked", &GroupedObject::Locked)
        .Property("UserCount", &GroupedObject::UserCount)
        .Operation("Lock", &GroupedObject::Lock);
}

void GroupedObject::OnEnable() {
    const Ref<ObjectGroupsManager> manager = Groups();
    if (!manager) return;
    for (const std::string& id : GroupIds) {
        // Indexing creates a group that is not there yet, but yields none for an empty id.
        if (const Ref<ObjectGroup> group = manager->All[id]) group->Add(this);
    }
    ResetUse();
}

void GroupedObject::OnDisable() {
    if (!ObjectGroupsManager::HasExistingInstance()) return;
    for (const std::string& id : GroupIds) {
        // Get, unlike indexing, does not create a group just to leave it.
        if (const Ref<ObjectGroup> group = Groups()->All.Get(id)) group->Remove(this);
    }
    ResetUse();
}

int GroupedObject::UserCount() const {
    return static_cast<int>(std::ranges::count_if(_users, [](Ref<SceneObject> user) { return user.Get(); }));
}

bool GroupedObject::CanBeUsedBy(Ref<SceneObject> user) const {
    return user && (CanUse() || ListExtensions::ContainsReference(_users, user));
}

bool GroupedObject::AddUser(Ref<SceneObject> user, float expiry) {
    // This test comes before the search for the user, so a present user is refused too once the
    // object is full or locked. With MaxUserCount 1, adding the same user twice returns true, then
    // false.
    if (!CanUse() || !user) return false;
    DropDestroyedUsers();
    // A user that is already present starts no second timer, and the new expiry is ignored.
    if (ListExtensions::ContainsReference(_users, user)) return true;
    _users.push_back(user);
    if (expiry > 0) StartRoutine(Expire(user, expiry));
    return true;
}

bool GroupedObject::RemoveUser(Ref<SceneObject> user) {
    if (!user) return false;
    DropDestroyedUsers();
    return ListExtensions::RemoveReference(_users, user);
}

Routine GroupedObject::Expire(Ref<SceneObject> user, float expiry) {
    co_await Seconds(expiry);
    RemoveUser(user);
}

void GroupedObject::ResetUse() {
    _users.clear();
    Locked = false;
}

void GroupedObject::DropDestroyedUsers() {
    std::erase_if(_users, [](Ref<SceneObject> user) { return !user; });
}

}
