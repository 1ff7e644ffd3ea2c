#pragma once

#include "platform/scene/SceneObject.h"

namespace Corvantis::Physical {

/// The sphere in which a blast or a reflector acts.
struct Reach {
    Vector3 Center;
    float Radius = 0;

    /// Around `origin`, and then enlarged to cover all that it would around `host`; without one, at a local offset.
    static Reach Of(const SceneObject& host, Ref<SceneObject> origin, Vector3 offset, float radius);
};

/// For the OnDrawGizmos of a component on `host`. It draws only while that is selected.
void DrawReachGizmo(const SceneObject& host, float radius);

}
