/*
 * Computes the sphere in which a blast or a reflector acts, and draws its gizmo.
 */
#include "interaction/physical/Reach.h"

#include "framework/debugging/DebugUtil.h"
#include "platform/render/DiagnosticLines.h"

namespace Corvantis::Physical {

Reach Reach::Of(const SceneObject& host, Ref<SceneObject> origin, Vector3 offset, float radius) {
    if (!origin) return {host.TransformPoint(offset), radius};
    // With a radius of 5 and an origin 3 away from the host, this gives 8.
    return {origin->Position(), radius + Distance(host.Position(), origin->Position())};
}

void DrawReachGizmo(const SceneObject& host, float radius) {
    if (!Service<DiagnosticLines>().IsSelected(host)) return;
    Debugging::DebugUtil::DrawSphereGizmo(host.Position(), Color::Yellow * 0.75f, radius);
}

}
