#pragma once

#include "platform/scene/Component.h"

namespace Corvantis::Gizmo {

enum class GizmoDisplayMode { None, Selected, Always };

/// Whether an object's gizmos show in a mode: always, or while it is selected.
bool ShowsGizmos(GizmoDisplayMode mode, const SceneObject& object);

class GizmoDrawer : public Component {
public:
    GizmoDisplayMode Display = GizmoDisplayMode::Selected;

    static void Describe(TypeBuilder<GizmoDrawer>& type);

protected:
    virtual void DrawGizmos() = 0;

private:
    void OnDrawGizmos() override;
};

/// A level circle.
class CircleGizmoDrawer : public GizmoDrawer {
public:
    static constexpr int32_t Segments = 18;

    Corvantis::Color Color = Corvantis::Color::Green;
    float Radius = 5;
    Vector3 Offset;  ///< In its object's own space.

    static void Describe(TypeBuilder<CircleGizmoDrawer>& type);

private:
    void DrawGizmos() override;
};

}
