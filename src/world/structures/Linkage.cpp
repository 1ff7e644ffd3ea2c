/*
 * Holds a link between two structures and draws it as a gizmo. OnEnable fills in a missing Parent,
 * which HasLink needs as well as Other. Drawing takes its colour from HasLink and its arrows from
 * Direction.
 */
#include "world/structures/Linkage.h"

#include "framework/debugging/DebugUtil.h"
#include "platform/render/DiagnosticLines.h"
#include "world/structures/Structure.h"

namespace Corvantis::Structures {

void Linkage::Describe(TypeBuilder<Linkage>& type) {
    type.Field("Parent", &Linkage::Parent)
        .Field("Other", &Linkage::Other)
        .Field("Direction", &Linkage::Direction)
        .Field("LinkageSearchMask", &Linkage::LinkageSearchMask)
        .Field("LinkageSearchRadius", &Linkage::LinkageSearchRadius)
        .Field("LinkageUpdateMode", &Linkage::LinkageUpdateMode)
        .Field("Gizmos", &Linkage::Gizmos)
        .Field("Filters", &Linkage::Filters)
        .Property("HasLink", &Linkage::HasLink)
        .Property("IsInbound", &Linkage::IsInbound)
        .Property("IsOutbound", &Linkage::IsOutbound);
}

void Linkage::OnEnable() {
    // A Parent that was assigned beforehand is kept.
    if (!Parent) Parent = GetComponentInParent<Linked>();
}

void Linkage::OnDrawGizmos() {
    using Debugging::DebugUtil;
    if (Gizmos == Gizmo::GizmoDisplayMode::None) return;
    // Modes other than None and Always draw only while the object is selected.
    if (Gizmos != Gizmo::GizmoDisplayMode::Always && !Service<DiagnosticLines>().IsSelected(Host())) return;

    const Vector3 here = Host().Position();
    const Color color = HasLink() ? _hasLinkGizmoColor : _noLinkGizmoColor;
    DebugUtil::DrawSphereGizmo(here, color, LinkageSearchRadius);
    // Other may be unset up to here, and the next line reads through it.
    if (!HasLink()) return;
    const Vector3 there = Other->Host().Position();
    // A bidirectional link passes both tests and gets two arrows; an unspecified one gets none.
    if (Direction == LinkDirection::Inbound || Direction == LinkDirection::Bidirectional)
        DebugUtil::DrawGizmoArrowLine(there, here, color, 0.25f, 30);
    if (Direction == LinkDirection::Outbound || Direction == LinkDirection::Bidirectional)
        DebugUtil::DrawGizmoArrowLine(here, there, color, 0.25f, 30);
}

}
