#pragma once

#include "framework/debugging/GizmoDrawer.h"

namespace Corvantis::Structures {

class Linked;

/// Which way a link runs, seen from the object that holds it.
enum class LinkDirection { Unspecified, Inbound, Outbound, Bidirectional };
enum class LinkageUpdateMode { Lazy, Strict };

/// Decides which objects a link may point to, for the search that authoring tools make.
class LinkageFilter : public Component {
public:
    virtual bool CanLinkTo(Ref<Linked> candidate) = 0;
};

/// One directed link from the structure above it to another linked object. The game only reads `Other` and
/// `Direction`; the search settings say where authoring tools look for the other end.
class Linkage : public Component {
public:
    static constexpr int32_t MaxSearchResults = 10;

    Ref<Linked> Parent;  ///< Unset: the nearest on or above this object.
    Ref<Linked> Other;
    LinkDirection Direction = LinkDirection::Unspecified;
    LayerMask LinkageSearchMask;
    float LinkageSearchRadius = 0.5f;
    Structures::LinkageUpdateMode LinkageUpdateMode = Structures::LinkageUpdateMode::Strict;
    Gizmo::GizmoDisplayMode Gizmos = Gizmo::GizmoDisplayMode::None;
    std::vector<Ref<LinkageFilter>> Filters;

    static void Describe(TypeBuilder<Linkage>& type);

    /// Both ends are set and alive.
    bool HasLink() const { return Parent && Other; }
    /// A bidirectional link is neither.
    bool IsInbound() const { return Direction == LinkDirection::Inbound; }
    bool IsOutbound() const { return Direction == LinkDirection::Outbound; }

private:
    static constexpr Color _hasLinkGizmoColor{0, 1, 0, 0.5f};
    static constexpr Color _noLinkGizmoColor{1, 0, 0, 0.5f};

    void OnEnable() override;
    void OnDrawGizmos() override;
};

}
