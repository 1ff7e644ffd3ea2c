#pragma once

#include "platform/behaviour/BehaviourTask.h"

namespace Corvantis::Ai {
class AiPather;
}

namespace Corvantis::Control {
class CarryingControllable;
}

namespace Corvantis::Groups {
class GroupedObject;
class ObjectGroup;
}

namespace Corvantis::Ai::Tasks::Objects {

/// Puts an object with a GroupedObject in the group of GroupId, created when first named. Fails for any other object.
class AddToGroup : public ActionTask {
public:
    Shared<Ref<SceneObject>> Object;
    std::string GroupId;

    static void Describe(TypeBuilder<AddToGroup>& type);

protected:
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnReset() override { Object = nullptr; }

    virtual void Apply(Groups::ObjectGroup& group, Ref<Groups::GroupedObject> member) const;

    Ref<Groups::ObjectGroup> _group;
};

/// Takes an object with a GroupedObject out of the group of GroupId.
class RemoveFromGroup : public AddToGroup {
public:
    static void Describe(TypeBuilder<RemoveFromGroup>& type);

protected:
    void Apply(Groups::ObjectGroup& group, Ref<Groups::GroupedObject> member) const override;
};

/// Makes User one of the users of the Object's GroupedObject, for Expiry seconds (0 or less: until it is removed).
/// Succeeds also when it is one already.
class AddUser : public ActionTask {
public:
    Shared<Ref<SceneObject>> Object;
    Shared<Ref<SceneObject>> User;
    Shared<float> Expiry = 5;

    static void Describe(TypeBuilder<AddUser>& type);

protected:
    TaskStatus OnUpdate() override;
    void OnReset() override;
};

/// Succeeds when User was one of the users of the Object's GroupedObject, and is no longer.
class RemoveUser : public ActionTask {
public:
    Shared<Ref<SceneObject>> Object;
    Shared<Ref<SceneObject>> User;

    static void Describe(TypeBuilder<RemoveUser>& type);

protected:
    TaskStatus OnUpdate() override;
    void OnReset() override;
};

/// Hands the Object back to the pool, or destroys it when the pool did not make it, and forgets it.
class CleanupObject : public ActionTask {
public:
    Shared<Ref<SceneObject>> Object;

    static void Describe(TypeBuilder<CleanupObject>& type);

protected:
    TaskStatus OnUpdate() override;
    void OnReset() override { Object = nullptr; }
};

/// Whether the machine carries something, which it writes to CarriedObject.
class IsCarryingObject : public ConditionalTask {
public:
    Shared<Ref<SceneObject>> CarriedObject;

    static void Describe(TypeBuilder<IsCarryingObject>& type);

protected:
    void OnAwake() override;
    TaskStatus OnUpdate() override;
    void OnReset() override { CarriedObject = nullptr; }

private:
    Ref<Corvantis::Control::CarryingControllable> _carrying;
};

enum class ObjectSelectionMethod { Random, Closest };

/// Picks a member of the group of GroupId for Selected, and holds it for as long as it stays active, wherever it goes.
/// A member must be active, near enough and, with CheckForReachability and an AiPather, reachable; with a
/// SelectedUser it must be free for that user, who then takes it for SelectedUserExpiry seconds.
class SelectFromGroup : public ConditionalTask {
public:
    std::string GroupId;
    ObjectSelectionMethod Method = ObjectSelectionMethod::Random;
    Shared<float> MaxDistance = 0;             ///< 0 or less: any.
    Shared<bool> CheckForReachability = true;  ///< Needs an AiPather; without one it is not tested.
    Shared<float> MaxElevationDifference = 0;  ///< 0 or less: any.
    Shared<bool> AvoidRepeats = false;         ///< Never the member that is selected already.
    Shared<Ref<SceneObject>> Selected;
    Shared<float> SelectedDistance = 0;
    Shared<Ref<SceneObject>> SelectedUser;
    Shared<float> SelectedUserExpiry = 5;
    Shared<bool> ClearSelectedOnStart = false;
    Shared<bool> ShowDebugInfo = false;

    static void Describe(TypeBuilder<SelectFromGroup>& type);

protected:
    void OnAwake() override;
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    bool Select();
    bool IsValid(Ref<SceneObject> member) const;

    Ref<Groups::ObjectGroup> _group;
    Ref<AiPather> _pather;
};

}
