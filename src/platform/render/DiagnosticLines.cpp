/*
 * Runs the gizmo code of the components it finds, each under a guard, and tests objects against
 * the selection.
 */
#include "platform/render/DiagnosticLines.h"

#include "platform/core/Guard.h"
#include "platform/scene/Component.h"

namespace Corvantis {

void DiagnosticLines::DrawGizmos() const {
    for (const Ref<Component> component : FindComponents<Component>()) {
        // Tested at its turn, as earlier gizmo code may have destroyed it.
        if (component) Guarded(component.Get(), [&] { component->OnDrawGizmos(); });
    }
}

bool DiagnosticLines::IsSelected(const SceneObject& object) const {
    return Selection && object.IsChildOf(*Selection);
}

}
