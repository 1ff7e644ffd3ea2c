/*
 * Tells interactors when they enter and leave a body of liquid, and holds objects at the liquid's
 * level. An entry is passed on only if the collider has an interactor and its place is not culled,
 * which a ray set up by Settings decides. SnapToLiquidLevel works apart from this: it takes the
 * level from LiquidManager, not from a Liquid.
 */
#include "world/liquids/Liquid.h"

#include "platform/physics/Collider.h"
#include "world/liquids/LiquidInteractor.h"

namespace Corvantis::Liquids {

// The member Type is registered as "LiquidType"; the other entries carry their members' own names.
void LiquidSettings::Describe(TypeBuilder<LiquidSettings>& type) {
    type.Field("LiquidType", &LiquidSettings::Type)
        .Field("PatchPrefab", &LiquidSettings::PatchPrefab)
        .Field("UvScale", &LiquidSettings::UvScale)
        .Field("ShoreMask", &LiquidSettings::ShoreMask)
        .Field("ShoreDistanceMax", &LiquidSettings::ShoreDistanceMax)
        .Field("ShoreDistanceCheckSteps", &LiquidSettings::ShoreDistanceCheckSteps)
        .Field("AlphaForShoreDistance", &LiquidSettings::AlphaForShoreDistance)
        .Field("ShoreConstrictionBiasFactor", &LiquidSettings::ShoreConstrictionBiasFactor)
        .Field("ComputeLandDistance", &LiquidSettings::ComputeLandDistance)
        .Field("LandMask", &LiquidSettings::LandMask)
        .Field("LandDistanceMax", &LiquidSettings::LandDistanceMax)
        .Field("LandDistanceCheckSteps", &LiquidSettings::LandDistanceCheckSteps)
        .Field("FadeForLandDistance", &LiquidSettings::FadeForLandDistance)
        .Field("FoamDistanceMax", &LiquidSettings::FoamDistanceMax)
        .Field("FoamForShoreDistance", &LiquidSettings::FoamForShoreDistance)
        .Field("ElevationCullingThreshold", &LiquidSettings::ElevationCullingThreshold)
        .Field("CullingMask", &LiquidSettings::CullingMask)
        .Field("CullingHeightOffset", &LiquidSettings::CullingHeightOffset)
        .Field("CullingDistanceMax", &LiquidSettings::CullingDistanceMax);
}

void Liquid::Describe(TypeBuilder<Liquid>& type) {
    type.Base<Generator>()
        .Field("Size", &Liquid::Size)
        .Field("ResizeToLevel", &Liquid::ResizeToLevel)
        .Field("ResizeMargin", &Liquid::ResizeMargin)
        .Field("Depth", &Liquid::Depth)
        .Field("ColliderHeightOffset", &Liquid::ColliderHeightOffset)
        .Field("UpdateColliderToMatch", &Liquid::UpdateColliderToMatch)
        .Field("PatchSize", &Liquid::PatchSize)
        .Field("PatchDivisions", &Liquid::PatchDivisions)
        .Field("AllowLandDistanceFading", &Liquid::AllowLandDistanceFading)
        .Field("Settings", &Liquid::Settings);
}

// Settings must be set. An empty CullingMask culls nothing and spares the ray. With a height
// offset of 10 and a maximum distance of 15, the ray runs from 10 above the position to 5 below
// it, and a hit on the mask, triggers included, culls the place.
bool Liquid::IsCulledAt(Vector3 position) const {
    return Settings->CullingMask.Bits != 0 &&
           Physics::Raycast(position + Direction::Up * Settings->CullingHeightOffset, Direction::Down,
                            Settings->CullingDistanceMax, Settings->CullingMask, TriggerMode::Include);
}

// Culling is tested once, at the place of the collider's own object, and not again while it stays
// inside.
void Liquid::OnTriggerEnter(Collider& other) {
    const Ref<LiquidInteractor> interactor = other.GetComponentInChildren<LiquidInteractor>();
    if (interactor && !IsCulledAt(other.Host().Position())) interactor->Enter(*this);
}

// Culling is not tested here, so an interactor held back on entry still gets its Exit, with no
// Enter before it.
void Liquid::OnTriggerExit(Collider& other) {
    if (const Ref<LiquidInteractor> interactor = other.GetComponentInChildren<LiquidInteractor>())
        interactor->Exit(*this);
}

void SnapToLiquidLevel::Describe(TypeBuilder<SnapToLiquidLevel>& type) {
    type.Field("Offset", &SnapToLiquidLevel::Offset);
}

// Only the height is replaced: a level of 3 and an Offset of 0.5 put the object at y 3.5.
void SnapToLiquidLevel::Update() {
    Host().SetPosition(Flattened(Host().Position()) + Direction::Up * (LiquidManager::LiquidLevel + Offset));
}

}
