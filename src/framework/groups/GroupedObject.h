#pragma once

#include "framework/groups/ObjectGroup.h"

namespace Corvantis::Groups {

/// Makes its object a member of named groups while it is enabled, and keeps track of who is using it (carrying it, say,
/// or heading for it). Enabling or disabling forgets the users and the lock.
class GroupedObject : public Component {
public:
    std::vector<std::string> GroupIds;
    int MaxUserCount = 1;  ///< 0 or less: any number.
    bool Locked = false;   ///< It takes no new users.

    static void Describe(TypeBuilder<GroupedObject>& type);

    static Ref<ObjectGroupsManager> Groups() { return ObjectGroupsManager::Instance(); }

    /// May hold users that have been destroyed; those are never counted.
    const std::vector<Ref<SceneObject>>& Users() const { return _users; }
    int UserCount() const;
    bool HasUsers() const { return UserCount() > 0; }
    bool IsFullyUsed() const { return MaxUserCount > 0 && UserCount() >= MaxUserCount; }
    bool CanUse() const { return !Locked && !IsFullyUsed(); }
    /// Also true for a user that it has already.
    bool CanBeUsedBy(Ref<SceneObject> user) const;

    /// With an expiry above 0 the user is removed after that much game time. Refused unless CanUse.
    bool AddUser(Ref<SceneObject> user, float expiry = 0);
    bool RemoveUser(Ref<SceneObject> user);
    void Lock() { Locked = true; }

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Expire(Ref<SceneObject> user, float expiry);
    void ResetUse();
    void DropDestroyedUsers();

    std::vector<Ref<SceneObject>> _users;
};

}
