/*
 * Switches the emission of particle systems to match the state of a portal. The base class finds
 * the portal and the systems, and its subclasses decide when to switch: one by element, the other
 * by teleport target. Each subclass runs the base `Awake` first, since that fills in the portal
 * whose event it subscribes to.
 */
#include "interaction/portals/PortalEffects.h"

#include "characters/quorvel/QuorvelManager.h"
#include "platform/particles/ParticleSystem.h"

namespace Corvantis::Portals {

void PortalEffects::Describe(TypeBuilder<PortalEffects>& type) {
    type.Field("Portal", &PortalEffects::Portal)
        .Field("Particles", &PortalEffects::Particles)
        .Operation("SetActive", &PortalEffects::SetActive);
}

void PortalEffects::Awake() {
    if (!Portal) Portal = GetComponentInParent<Portals::Portal>();
}

void PortalEffects::SetActive(bool active) {
    if (active != _active) SetActiveState(active);
}

void PortalEffects::SetActiveState(bool active) {
    _active = active;
    // Looked up at the first switch and then kept, so systems added below this object later are
    // not picked up.
    if (Particles.empty()) Particles = Host().GetComponentsInChildren<ParticleSystem>();
    for (const Ref<ParticleSystem> system : Particles) {
        if (system) system->Emission.Enabled = active;
    }
}

void PortalElementEffects::Describe(TypeBuilder<PortalElementEffects>& type) {
    type.Base<PortalEffects>().Field("Element", &PortalElementEffects::Element);
}

void PortalElementEffects::Awake() {
    PortalEffects::Awake();
    Portal->OnElementChanged.Add(this, [this] { SetActive(Element == Portal->Element()); });
}

void PortalElementEffects::UpdateSliced() {
    if (const auto selected = Creatures::QuorvelManager::Current()) SetActive(Portal->Element() != selected->Element);
}

void PortalTeleportEffects::Awake() {
    PortalEffects::Awake();
    // Applied without comparing, because the systems may start out emitting while `_active` is
    // still false, and `SetActive(false)` would then do nothing.
    SetActiveState(Portal && Portal->HasTeleportTarget());
    if (Portal) Portal->OnTeleportTargetChanged.Add(this, [this] { SetActive(Portal->HasTeleportTarget()); });
}

}
