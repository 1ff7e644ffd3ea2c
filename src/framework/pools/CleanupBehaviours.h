#pragma once

#include "platform/scene/Component.h"

namespace Corvantis {
class Rigidbody;
}

namespace Corvantis::Pools {

/// Stops a body when it is switched off, so that it does not come out of the pool with its old motion.
class PooledRigidbody : public Component {
public:
    Ref<Corvantis::Rigidbody> Rigidbody;  ///< Unset: the one on this object.

    static void Describe(TypeBuilder<PooledRigidbody>& type);

private:
    void Start() override;
    void OnDisable() override;
};

/// Cleans up its object's children when it is switched off. Pooled ones stay below it.
class PooledChildrenCleanup : public Component {
    void OnDisable() override;
};

}

namespace Corvantis {

/// Cleans an object up once the renderer beside this component has been out of view for a while.
class OffscreenCleanup : public Component {
public:
    Ref<SceneObject> Target;  ///< Unset: this object.
    float Delay = 0;          ///< Seconds of game time. Above 0 it also counts from being enabled.

    static void Describe(TypeBuilder<OffscreenCleanup>& type);

private:
    void OnEnable() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
    void RestartCountdown();
    Routine CleanupAfterDelay();
    void Cleanup();
};

}
