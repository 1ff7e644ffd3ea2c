#pragma once

#include <unordered_set>

#include "framework/groups/IdentifiedGroup.h"
#include "framework/singleton/Singleton.h"

namespace Corvantis::Groups {

class GroupedObject;

/// The objects of some kind that gameplay searches among, in the order of joining.
class ObjectGroup : public MutableIdentified {
public:
    using Predicate = FunctionRef<bool(Ref<SceneObject>)>;

    const std::vector<Ref<GroupedObject>>& Members() const { return _members; }
    const std::vector<Ref<SceneObject>>& Objects() const { return _objects; }

    /// False when nothing changed.
    bool Add(Ref<GroupedObject> member);
    bool Remove(Ref<GroupedObject> member);

    /// These two may pick an object that has been destroyed.
    bool TryGetRandom(Ref<SceneObject>& object) const;
    bool TryGetRandomWhere(Predicate accepts, Ref<SceneObject>& object, int attempts) const;

    /// Of objects equally far away, the one that joined first wins. Without any the distance is the largest float.
    bool TryGetClosest(Vector3 point, Ref<SceneObject>& object, float& closestDistance) const;
    bool TryGetClosestWhere(Vector3 point, Predicate accepts, Ref<SceneObject>& object, float& closestDistance) const;
    /// Within a cone of `maxAngle` degrees to each side of the direction.
    bool TryGetClosestInRange(Vector3 point, float range, Ref<SceneObject>& object, float& closestDistance,
                              Vector3 forwardDirection, float maxAngle) const;

private:
    std::vector<Ref<GroupedObject>> _members;
    std::vector<Ref<SceneObject>> _objects;
    std::unordered_set<Ref<GroupedObject>> _memberSet;
};

class ObjectGroups : public MutableIdentifiedGroup<ObjectGroup> {};

/// A view of one group, for inspection.
struct GroupInfo {
    std::string Id;
    const std::vector<Ref<SceneObject>>* Objects;
};

/// The scene's groups, each created when it is first named.
class ObjectGroupsManager : public Singleton::Singleton<ObjectGroupsManager> {
public:
    ObjectGroups All;
    std::vector<GroupInfo> Info;

    void PopulateGroupInfo();
};

}
