#pragma once

#include "platform/scene/Component.h"

namespace Corvantis::Pools {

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
