#pragma once

#include "platform/core/Event.h"
#include "platform/math/Color.h"

namespace Corvantis {

class SceneObject;

struct DiagnosticLine {
    Vector3 Start, End;
    Corvantis::Color Color;
    float Duration = 0;  ///< Seconds.
    bool DepthTest = true;
};

/// Lines that are meant for an editor. There is none, so they reach only the tool or test that listens:
/// `Service<DiagnosticLines>()`.
struct DiagnosticLines {
    Event<const DiagnosticLine&> TimedLineDrawn;
    Event<const DiagnosticLine&> GizmoLineDrawn;
    Color GizmoColor = Color::White;  ///< For the gizmos that name none.
    Ref<SceneObject> Selection;

    /// Calls OnDrawGizmos on every active object.
    void DrawGizmos() const;
    /// It is the selection, or lies below it.
    bool IsSelected(const SceneObject& object) const;
};

}
