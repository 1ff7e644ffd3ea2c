#pragma once

#include "platform/scene/Component.h"

namespace Corvantis::Events {

using FloatEvent = BindableEvent<float>;
using Vector3Event = BindableEvent<Vector3>;
using GameObjectEvent = BindableEvent<Ref<SceneObject>>;

}

namespace Corvantis::Util {

class OnEnabledEvents : public Component {
public:
    BindableEvent<> OnEnabled;  ///< Not raised for a copy that the pool makes ahead of its use.
    BindableEvent<> OnDisabled;

    static void Describe(TypeBuilder<OnEnabledEvents>& type);

private:
    void OnEnable() override;
    void OnDisable() override { OnDisabled.Raise(); }
};

class DelayedAction : public Component {
public:
    bool ActivateOnEnable = false;
    float Delay = 0;  ///< Seconds of game time.
    BindableEvent<> Action;

    static void Describe(TypeBuilder<DelayedAction>& type);

    void Activate() { ActivateWithDelay(Delay); }
    void ActivateWithDelay(float delay) { CallLater("DispatchAction", delay); }
    void DispatchAction() { Action.Raise(); }

private:
    void OnEnable() override;
};

}

namespace Corvantis::Visibility {

/// Tells when the renderer on its object comes into view and leaves it.
class RendererEvents : public Component {
public:
    BindableEvent<> BecameVisible;
    BindableEvent<> BecameInvisible;

    static void Describe(TypeBuilder<RendererEvents>& type);

private:
    void OnBecameVisible() override { BecameVisible.Raise(); }
    void OnBecameInvisible() override { BecameInvisible.Raise(); }
};

}
