/*
 * Lets a behaviour tree change which objects belong to a group, record who uses them, hand them
 * back to the pool and pick one for a machine. The group and user tasks reach an object through
 * its GroupedObject component and fail when it has none. Groups are looked up by id when a task
 * starts, while objects and users are read from shared variables at the moment of use.
 * SelectFromGroup writes its pick to such variables, from which other tasks can take it.
 */
#include "characters/aitasks/ObjectTasks.h"

#include "characters/ai/AiPather.h"
#include "characters/control/CarryingControllable.h"
#include "framework/debugging/DebugUtil.h"
#include "framework/groups/GroupedObject.h"
#include "framework/pools/ObjectPool.h"

namespace Corvantis::Ai::Tasks::Objects {

using Groups::GroupedObject;

namespace {

Ref<GroupedObject> GroupedOn(Ref<SceneObject> object) {
    // Passes null through, so callers can hand over an unset variable and need only test the
    // result.
    return object ? object->GetComponent<GroupedObject>() : nullptr;
}

Ref<Groups::ObjectGroup> GroupOf(const std::string& id) {
    const Ref<Groups::ObjectGroupsManager> manager = Groups::ObjectGroupsManager::Instance();
    // The id is tested before the lookup, because naming a group can create it. Null means that
    // there is no group, and the tasks that use it then fail.
    return manager && !id.empty() ? manager->All[id] : nullptr;
}

}

void AddToGroup::Describe(TypeBuilder<AddToGroup>& type) {
    type.Base<BehaviourTask>().Field("Object", &AddToGroup::Object).Field("GroupId", &AddToGroup::GroupId);
}

void AddToGroup::OnStart() {
    _group = GroupOf(GroupId);
}

TaskStatus AddToGroup::OnUpdate() {
    const Ref<GroupedObject> member = GroupedOn(Object.Get());
    if (!_group || !member) return TaskStatus::Failure;
    // The only step that RemoveFromGroup replaces; the lookup and the failure tests above serve
    // both. Success means that the call was made, since Apply returns nothing.
    Apply(*_group, member);
    return TaskStatus::Success;
}

void AddToGroup::Apply(Groups::ObjectGroup& group, Ref<GroupedObject> member) const {
    group.Add(member);
}

void RemoveFromGroup::Describe(TypeBuilder<RemoveFromGroup>& type) {
    type.Base<AddToGroup>();
}

void RemoveFromGroup::Apply(Groups::ObjectGroup& group, Ref<GroupedObject> member) const {
    group.Remove(member);
}

void AddUser::Describe(TypeBuilder<AddUser>& type) {
    type.Base<BehaviourTask>()
        .Field("Object", &AddUser::Object)
        .Field("User", &AddUser::User)
        .Field("Expiry", &AddUser::Expiry);
}

void AddUser::OnReset() {
    Object = nullptr;
    User = nullptr;
}

TaskStatus AddUser::OnUpdate() {
    const Ref<GroupedObject> grouped = GroupedOn(Object.Get());
    // A missing GroupedObject and a refusal by AddUser both give Failure, so the tree cannot tell
    // them apart.
    return grouped && grouped->AddUser(User.Get(), Expiry.Get()) ? TaskStatus::Success : TaskStatus::Failure;
}

void RemoveUser::Describe(TypeBuilder<RemoveUser>& type) {
    type.Base<BehaviourTask>().Field("Object", &RemoveUser::Object).Field("User", &RemoveUser::User);
}

void RemoveUser::OnReset() {
    Object = nullptr;
    User = nullptr;
}

TaskStatus RemoveUser::OnUpdate() {
    const Ref<GroupedObject> grouped = GroupedOn(Object.Get());
    return grouped && grouped->RemoveUser(User.Get()) ? TaskStatus::Success : TaskStatus::Failure;
}

void CleanupObject::Describe(TypeBuilder<CleanupObject>& type) {
    type.Base<BehaviourTask>().Field("Object", &CleanupObject::Object);
}

TaskStatus CleanupObject::OnUpdate() {
    if (!Pools::ObjectPool::Cleanup(Object.Get())) return TaskStatus::Failure;
    // Cleared only after the cleanup succeeded, so that tasks sharing the variable do not go on
    // using an object that was given up. After a failure the reference stays.
    Object = nullptr;
    return TaskStatus::Success;
}

void IsCarryingObject::Describe(TypeBuilder<IsCarryingObject>& type) {
    type.Base<BehaviourTask>().Field("CarriedObject", &IsCarryingObject::CarriedObject);
}

void IsCarryingObject::OnAwake() {
    _carrying = Host().GetComponent<Corvantis::Control::CarryingControllable>();
}

TaskStatus IsCarryingObject::OnUpdate() {
    const Ref<SceneObject> carried = _carrying ? _carrying->CarriedObject() : nullptr;
    // Written when nothing is carried too, so that an object from an earlier check does not linger
    // in the variable.
    CarriedObject = carried;
    return carried ? TaskStatus::Success : TaskStatus::Failure;
}

void SelectFromGroup::Describe(TypeBuilder<SelectFromGroup>& type) {
    type.Base<BehaviourTask>()
        .Field("GroupId", &SelectFromGroup::GroupId)
        .Field("Method", &SelectFromGroup::Method)
        .Field("MaxDistance", &SelectFromGroup::MaxDistance)
        .Field("CheckForReachability", &SelectFromGroup::CheckForReachability)
        .Field("MaxElevationDifference", &SelectFromGroup::MaxElevationDifference)
        .Field("AvoidRepeats", &SelectFromGroup::AvoidRepeats)
        .Field("Selected", &SelectFromGroup::Selected)
        .Field("SelectedDistance", &SelectFromGroup::SelectedDistance)
        .Field("SelectedUser", &SelectFromGroup::SelectedUser)
        .Field("SelectedUserExpiry", &SelectFromGroup::SelectedUserExpiry)
        .Field("ClearSelectedOnStart", &SelectFromGroup::ClearSelectedOnStart)
        .Field("ShowDebugInfo", &SelectFromGroup::ShowDebugInfo);
}

void SelectFromGroup::OnReset() {
    Selected = nullptr;
    SelectedUser = nullptr;
}

void SelectFromGroup::OnAwake() {
    _pather = Host().GetComponent<AiPather>();
}

void SelectFromGroup::OnStart() {
    _group = GroupOf(GroupId);
    // Clearing comes before Select, so IsValid has no earlier pick to avoid and the same member
    // may be chosen again even with AvoidRepeats.
    if (ClearSelectedOnStart.Get()) {
        Selected = nullptr;
        SelectedDistance = Infinity;
    }
    // Each start looks for a new pick, even when the earlier one is still active. The result can
    // be ignored, because OnUpdate looks at Selected and searches again if needed.
    Select();
}

TaskStatus SelectFromGroup::OnUpdate() {
    if (!_group) return TaskStatus::Failure;
    const Ref<SceneObject> selected = Selected.Get();
    // An active pick is accepted without another call to IsValid, so the limits on distance,
    // height and reach hold only at the moment of selection.
    if (selected && selected->ActiveSelf()) return TaskStatus::Success;
    return Select() ? TaskStatus::Success : TaskStatus::Failure;
}

bool SelectFromGroup::Select() {
    if (!_group) return false;
    const auto valid = [this](Ref<SceneObject> member) { return IsValid(member); };
    Ref<SceneObject> found;
    float distance = 0;
    if (Method == ObjectSelectionMethod::Random) {
        // The random search reports no distance, so it is measured here; the closest search fills
        // it in itself.
        if (_group->TryGetRandomWhere(valid, found, 5)) distance = Distance(Host().Position(), found->Position());
    } else {
        _group->TryGetClosestWhere(Host().Position(), valid, found, distance);
    }
    // Returns before anything is written, so a failed search leaves the earlier Selected and
    // SelectedDistance as they were.
    if (!found) return false;
    Selected = found;
    SelectedDistance = distance;
    const Ref<SceneObject> user = SelectedUser.Get();
    // The result of AddUser is not needed, as IsValid has already asked whether this user may have
    // the member. A member without a GroupedObject is selected but not marked as used.
    if (const Ref<GroupedObject> grouped = GroupedOn(found); grouped && user)
        grouped->AddUser(user, SelectedUserExpiry.Get());
    if (ShowDebugInfo.Get()) Debugging::DebugUtil::DrawPoint(found->Position(), Color::Magenta, 0.5f, 0.5f);
    return true;
}

bool SelectFromGroup::IsValid(Ref<SceneObject> member) const {
    if (!member || !member->ActiveSelf()) return false;
    // In a group of one, this leaves nothing to choose for as long as that member is still in
    // Selected.
    if (AvoidRepeats.Get() && member == Selected.Get()) return false;
    const Vector3 from = Host().Position();
    const Vector3 at = member->Position();
    // Works upwards and downwards alike: with a limit of 2 and the machine at height 1, a member
    // at height 3 passes and one at 3.5 does not.
    if (MaxElevationDifference.Get() > 0 && std::abs(at.y - from.y) > MaxElevationDifference.Get()) return false;
    // Measured in a straight line, height included, and not along a path.
    if (MaxDistance.Get() > 0 && Distance(from, at) > MaxDistance.Get()) return false;
    const Ref<SceneObject> user = SelectedUser.Get();
    if (const Ref<GroupedObject> grouped = GroupedOn(member); grouped && user && !grouped->CanBeUsedBy(user))
        return false;
    // Comes last, so that paths are tested only for members that passed all the other checks.
    return !CheckForReachability.Get() || !_pather || _pather->CanReach(at);
}

}
