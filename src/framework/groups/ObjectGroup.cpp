/*
 * Keeps the members of a group and searches their objects for a random or the closest one. Members
 * and host objects lie in two parallel vectors, where one position stands for the same member, and
 * a set beside them tells quickly who belongs. The simple searches pass a predicate that accepts
 * everything to the general ones, and the cone search passes its own test.
 */
#include "framework/groups/ObjectGroup.h"

#include "framework/groups/GroupedObject.h"
#include "platform/core/Random.h"

namespace Corvantis::Groups {

bool ObjectGroup::Add(Ref<GroupedObject> member) {
    // The insertion both tests for membership and records it, so a second Add leaves the vectors
    // alone.
    if (!member || !_memberSet.insert(member).second) return false;
    _members.push_back(member);
    _objects.push_back(member->Host());
    return true;
}

bool ObjectGroup::Remove(Ref<GroupedObject> member) {
    if (!member || _memberSet.erase(member) == 0) return false;
    const auto found = std::ranges::find(_members, member);
    // The position must be worked out before `_members` is changed, as erasing there invalidates
    // `found`.
    _objects.erase(_objects.begin() + (found - _members.begin()));
    _members.erase(found);
    return true;
}

bool ObjectGroup::TryGetRandom(Ref<SceneObject>& object) const {
    return TryGetRandomWhere([](Ref<SceneObject>) { return true; }, object, 1);
}

bool ObjectGroup::TryGetRandomWhere(Predicate accepts, Ref<SceneObject>& object, int attempts) const {
    object = nullptr;
    // Every attempt draws afresh and may hit the same object again, so a failure does not prove
    // that no object would be accepted.
    for (int attempt = 0; attempt < attempts && !_objects.empty(); ++attempt) {
        const Ref<SceneObject> candidate = _objects[Random::Range(0, static_cast<int>(_objects.size()))];
        if (accepts(candidate)) {
            object = candidate;
            return true;
        }
    }
    return false;
}

bool ObjectGroup::TryGetClosest(Vector3 point, Ref<SceneObject>& object, float& closestDistance) const {
    return TryGetClosestWhere(
        point, [](Ref<SceneObject>) { return true; }, object, closestDistance);
}

bool ObjectGroup::TryGetClosestWhere(Vector3 point, Predicate accepts, Ref<SceneObject>& object,
                                     float& closestDistance) const {
    object = nullptr;
    closestDistance = LargestFloat;
    for (size_t index = 0; index < _objects.size(); ++index) {
        const Ref<SceneObject> candidate = _objects[index];
        // Destroyed objects are dropped before the predicate runs, which lets a predicate such as
        // the cone test read the position unchecked.
        if (!candidate || !accepts(candidate)) continue;
        const float distance = Distance(point, candidate->Position());
        if (distance < closestDistance) {
            object = candidate;
            closestDistance = distance;
        }
    }
    return static_cast<bool>(object);
}

bool ObjectGroup::TryGetClosestInRange(Vector3 point, float range, Ref<SceneObject>& object, float& closestDistance,
                                       Vector3 forwardDirection, float maxAngle) const {
    const auto isInCone = [&](Ref<SceneObject> candidate) {
        const Vector3 offset = candidate->Position() - point;
        // With a range of 10 and a maxAngle of 45, an object 8 away and 30 degrees off the
        // direction passes, and one 60 degrees off does not.
        return Length(offset) <= range && Angle(forwardDirection, offset) <= maxAngle;
    };
    return TryGetClosestWhere(point, isInCone, object, closestDistance);
}

void ObjectGroupsManager::PopulateGroupInfo() {
    Info.clear();
    // Each entry points to the group's live list, so later joins and departures show in it, but a
    // group created later is absent until the next call.
    for (const auto& group : All.Items()) Info.push_back({group->Id(), &group->Objects()});
}

}
