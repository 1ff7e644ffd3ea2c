#pragma once

#include "characters/control/Character.h"
#include "framework/updates/UpdateManager.h"
#include "platform/behaviour/BehaviourVariables.h"

namespace Corvantis {
class BehaviourTree;
}

namespace Corvantis::Ai {

/// The root of a machine. One that may hibernate switches its whole object off while it is far from the camera's
/// focus, and on again when the focus comes back, tested at the pace of the sliced updates.
class AiCharacter : public Control::Character, public Updates::UpdateableSliced {
public:
    bool CanHibernate = false;
    float HibernateDistance = 30;  ///< Across the ground, from the camera's focus.

    static void Describe(TypeBuilder<AiCharacter>& type);

    Ref<Corvantis::BehaviourTree> BehaviourTree();
    void SetBehaviourVariable(std::string_view name, BehaviourData value);
    void SetBehaviourFloat(std::string_view name, float value) { SetBehaviourVariable(name, value); }
    void SetBehaviourObject(std::string_view name, Ref<SceneObject> value) { SetBehaviourVariable(name, value); }
    /// Into the variable "Target".
    void SetBehaviourTarget(Ref<SceneObject> target) { SetBehaviourObject("Target", target); }

    bool IsHibernating() const { return _hibernating; }

    bool CanUpdateSliced() const override { return _canUpdateSliced; }
    /// Registers it with the update manager; clearing it lets the manager drop it when it next comes to it.
    void SetCanUpdateSliced(bool value);
    void UpdateSliced() override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool _hibernating = false;  ///< It has switched its object off, and nothing else has switched it on since.
    Ref<Corvantis::BehaviourTree> _behaviourTree;
    bool _canUpdateSliced = false;
};

}
