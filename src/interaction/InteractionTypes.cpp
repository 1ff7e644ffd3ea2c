#include "interaction/InteractionTypes.h"

#include "interaction/damage/DamageSettings.h"
#include "interaction/damage/Damageable.h"
#include "interaction/effects/ColoredMaterial.h"
#include "interaction/effects/RandomClip.h"
#include "interaction/effects/Ribbon.h"
#include "interaction/effects/Variation.h"
#include "interaction/particles/FilteredParticleEmission.h"
#include "interaction/particles/ParticleEmissionRate.h"
#include "interaction/portals/PortalEffects.h"
#include "interaction/portals/PortalManager.h"

namespace Corvantis {

void RegisterInteractionTypes() {
    RegisterTypes<Damage::DamageSettings, Damage::Damageable, Damage::Damager, Damage::DamageEffect,
                  Damage::DestructionEffect>();
    RegisterTypes<Effects::Colored, Effects::ColoredMaterial, Effects::Ribbon, Effects::RandomClip>();
    RegisterTypes<Effects::RandomPitch, Effects::RandomVolume, Effects::RandomRotation, Effects::RandomSprite,
                  Effects::RandomVelocity, Effects::Wavy>();
    RegisterTypes<Portals::PortalManager, Portals::Portal, Portals::PortalElementEffects,
                  Portals::PortalTeleportEffects, Portals::SetPortalCheckpoint>();
    RegisterTypes<Particles::ParticleEmissionRate, Particles::FilteredParticleEmission>();
}

}
