/*
 * Hands the component types of the interaction code to RegisterTypes in one function, grouped by
 * namespace. The includes supply the definitions of the types that the calls name. A new type
 * needs its header above and an entry in one of the lists, as nothing here finds types by itself.
 * BlastForce has no entry: it has no Describe of its own and lends its fields to other types
 * through DescribeForce.
 */
#include "interaction/InteractionTypes.h"

#include "interaction/damage/DamageInPollution.h"
#include "interaction/damage/DamageOnCollision.h"
#include "interaction/damage/DamageSettings.h"
#include "interaction/damage/DamageSphere.h"
#include "interaction/damage/Damageable.h"
#include "interaction/damage/DestroyOnTrigger.h"
#include "interaction/damage/Invulnerability.h"
#include "interaction/damage/Zones.h"
#include "interaction/effects/ColoredMaterial.h"
#include "interaction/effects/DamageFeedback.h"
#include "interaction/effects/RandomClip.h"
#include "interaction/effects/Ribbon.h"
#include "interaction/effects/Variation.h"
#include "interaction/particles/FilteredParticleEmission.h"
#include "interaction/particles/ParticleEmissionRate.h"
#include "interaction/physical/Attractor.h"
#include "interaction/physical/ExplosiveFragmentation.h"
#include "interaction/physical/ReflectIncomingObjects.h"
#include "interaction/physical/TriggerForceZone.h"
#include "interaction/pickups/Buffs.h"
#include "interaction/pickups/PickupActions.h"
#include "interaction/pickups/PickupTweens.h"
#include "interaction/portals/PortalEffects.h"
#include "interaction/portals/PortalManager.h"
#include "interaction/scoring/ScoreParticles.h"
#include "interaction/targeting/TargetSeeker.h"
#include "interaction/targeting/TriggerHelpers.h"

namespace Corvantis {

void RegisterInteractionTypes() {
    // Damageable and Damager are the types that DamageInPollution and DamageOnCollision, listed in
    // the next call, refer to in their fields.
    RegisterTypes<Damage::DamageSettings, Damage::Damageable, Damage::Damager, Damage::DamageEffect,
                  Damage::DestructionEffect>();
    // DamageOnCollisionConfig has an entry beside DamageOnCollision because it is a separate type
    // with its own Describe, reached through the Config field.
    RegisterTypes<Damage::DamageSphere, Damage::DamageOverTime, Damage::HealOverTime, Damage::DamageOnCollision,
                  Damage::DamageOnCollisionConfig, Damage::DamageInPollution, Damage::DestroyOnTrigger,
                  Damage::Invulnerability>();
    // These belong to Effects although several carry Damage in their names, so the qualifier has
    // to stay Effects.
    RegisterTypes<Effects::DamageColored, Effects::DamageModelScale, Effects::EmissionRateForDamage,
                  Effects::DamageChildrenListener>();
    RegisterTypes<Effects::Colored, Effects::ColoredMaterial, Effects::Ribbon, Effects::RandomClip>();
    RegisterTypes<Effects::RandomPitch, Effects::RandomVolume, Effects::RandomRotation, Effects::RandomSprite,
                  Effects::RandomVelocity, Effects::Wavy>();
    RegisterTypes<Portals::PortalManager, Portals::Portal, Portals::PortalElementEffects,
                  Portals::PortalTeleportEffects, Portals::SetPortalCheckpoint>();
    // PickupTweens stands without the Pickups qualifier, unlike its neighbours, so it is looked up
    // from Corvantis outwards.
    RegisterTypes<Pickups::QuorvelPickup, Pickups::PickupTrigger, Pickups::PickupGroundGlow, Pickups::Buffable,
                  PickupTweens>();
    // The actions have a call to themselves, apart from the pickups above that share their
    // namespace.
    RegisterTypes<Pickups::AddHealthAction, Pickups::AddLivesAction, Pickups::AddProgressAction,
                  Pickups::AddScoreAction, Pickups::AddSpecialAction, Pickups::AddToastAction,
                  Pickups::UpdateEnvironmentAction>();
    RegisterTypes<Scoring::ScoreParticles, Scoring::EmitScoreParticle>();
    RegisterTypes<Physical::Attractable, Physical::Attractor, Physical::ExplosiveFragmentation,
                  Physical::ReflectIncomingObjects, Physical::TriggerOverlaps, Physical::TriggerForceZone>();
    RegisterTypes<Targeting::GroupTargetSelector, Targeting::TargetSeeker, Targeting::GroundFollowing,
                  Targeting::QuorvelColliderFilter, Targeting::JumpOnCommand, Targeting::TriggerEnterEvent>();
    RegisterTypes<Particles::ParticleEmissionRate, Particles::FilteredParticleEmission>();
}

}
