#pragma once

#include "platform/scene/Component.h"

namespace Corvantis::Util {

/// What the components that switch other objects on or off have in common.
class ObjectSwitch : public Component {
public:
    std::vector<Ref<SceneObject>> Objects;  ///< Empty: this object's children.
    bool Active = true;

    static void Describe(TypeBuilder<ObjectSwitch>& type);

    virtual void Apply();

protected:
    ObjectSwitch() = default;

    virtual bool ShouldBeActive([[maybe_unused]] SceneObject& object) { return Active; }

    int TargetCount() const;
    Ref<SceneObject> TargetAt(int index) const;
};

class SetActiveOnAwake : public ObjectSwitch {
    void Awake() override { Apply(); }
};

class SetActiveOnEnable : public ObjectSwitch {
public:
    float Delay = 0;  ///< Seconds of game time.

    static void Describe(TypeBuilder<SetActiveOnEnable>& type);

protected:
    void OnEnable() override;
};

/// Switches its targets, and after a while puts each back as it was.
class SetActiveForDuration : public SetActiveOnEnable {
public:
    bool ApplyOnEnable = false;
    float Duration = 2;  ///< Seconds of game time. 0 or less: for good.

    static void Describe(TypeBuilder<SetActiveForDuration>& type);

    void Apply() override;
    void ApplyWithDelay(float delay) { CallLater("Apply", delay); }
    virtual void Revert();

private:
    void OnEnable() override;
    void FitRevertToTargets();

    std::vector<bool> _revert;
};

class EnableOnAwake : public Component {
public:
    std::vector<Ref<Component>> Components;
    bool Enabled = true;

    static void Describe(TypeBuilder<EnableOnAwake>& type);

private:
    void Awake() override;
};

}
