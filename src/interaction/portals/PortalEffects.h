#pragma once

#include "interaction/portals/Portal.h"

namespace Corvantis {
class ParticleSystem;
}

namespace Corvantis::Portals {

/// Particles that show what a portal can do.
class PortalEffects : public Updates::UpdateBehaviour {
public:
    Ref<Portals::Portal> Portal;                 ///< Unset: the nearest on or above this object.
    std::vector<Ref<ParticleSystem>> Particles;  ///< Empty: those on and below this object.

    static void Describe(TypeBuilder<PortalEffects>& type);

    void SetActive(bool active);

protected:
    void Awake() override;
    void SetActiveState(bool active);

private:
    bool _active = false;
};

/// On when the portal takes its element, and from then on while the selected creature is of another than the portal's.
class PortalElementEffects : public PortalEffects {
public:
    Creatures::Element Element = Creatures::Element::None;

    static void Describe(TypeBuilder<PortalElementEffects>& type);

private:
    void Awake() override;
    void UpdateSliced() override;
};

/// On while the portal leads somewhere.
class PortalTeleportEffects : public PortalEffects {
    void Awake() override;
};

}
