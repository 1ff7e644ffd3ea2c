/*
 * Keeps a sprite on the ground below its parent and fades it by height, by depth below 0 and by a
 * smoothed show or hide level. Show and Hide only set the target and starting level; UpdateShadow
 * does the moving and fading, each frame while enabled. Start must read the authored alphas before
 * its first update, which overwrites them.
 */
#include "world/shadows/Shadow.h"

#include "interaction/effects/ColoredMaterial.h"
#include "world/ground/GroundUtil.h"

namespace Corvantis::Shadows {

void Shadow::Describe(TypeBuilder<Shadow>& type) {
    type.Field("PlanarShadow", &Shadow::PlanarShadow)
        .Field("HeightOffset", &Shadow::HeightOffset)
        .Field("GroundMask", &Shadow::GroundMask)
        .Field("LockRotation", &Shadow::LockRotation)
        .Field("ShowOnStart", &Shadow::ShowOnStart)
        .Field("SmoothTime", &Shadow::SmoothTime)
        .Field("FadeWithAltitude", &Shadow::FadeWithAltitude)
        .Field("AltitudeFadeStart", &Shadow::AltitudeFadeStart)
        .Field("AltitudeFadeDistance", &Shadow::AltitudeFadeDistance)
        .Field("FadeToSeaLevel", &Shadow::FadeToSeaLevel)
        .Field("SeaLevelFadeDistance", &Shadow::SeaLevelFadeDistance)
        .Operation("Show", &Shadow::Show)
        .Operation("Hide", &Shadow::Hide);
}

void Shadow::Start() {
    _renderer = GetComponent<SpriteRenderer>();
    _baseAlpha = _renderer->Color.a;
    _rotation = Host().Rotation();
    if (PlanarShadow) _basePlanarAlpha = PlanarShadow->Color().a;
    if (ShowOnStart) Show();
    UpdateShadow();
    SetEnabled(_renderer->IsVisible());
}

void Shadow::Show() {
    _targetAlpha = 1;
    _smoothedAlpha = 0;
}

void Shadow::Hide(bool immediate) {
    _targetAlpha = 0;
    // Clearing the velocity too keeps SmoothDamp from carrying on a fade that was under way.
    if (immediate) _smoothedAlpha = _smoothedVelocity = 0;
}

void Shadow::UpdateShadow() {
    _smoothedAlpha = SmoothDamp(_smoothedAlpha, _targetAlpha, _smoothedVelocity, SmoothTime, Infinity, Time::Delta());

    const Vector3 caster = Host().Parent()->Position();
    const Vector3 ground = Ground::GroundUtil::GetPointOnGround(caster, GroundMask, TriggerMode::Include);
    Host().SetPosition({ground.x, std::max(ground.y, 0.0f) + HeightOffset, ground.z});
    if (LockRotation) Host().SetRotation(_rotation);

    // With a distance of 0.5, ground at -0.25 gives 0.5, and ground at -0.5 or lower gives 0.
    float fade = FadeToSeaLevel ? Clamp01(ground.y / SeaLevelFadeDistance + 1) : 1;
    // With the default settings, 1.25 from the ground gives 1 - 0.75 / 1.5 = 0.5, and 2 or more
    // gives 0.
    if (FadeWithAltitude) fade *= Clamp01(1 - (Distance(caster, ground) - AltitudeFadeStart) / AltitudeFadeDistance);
    _renderer->Color.a = fade * _baseAlpha * _smoothedAlpha;
    if (!PlanarShadow) return;
    // AltitudeFadeStart plays no part here: a parent at 0.75 is already held to 1 - 0.75 / 1.5 =
    // 0.5.
    const float planarFade = std::min(fade, Clamp01(1 - caster.y / AltitudeFadeDistance));
    PlanarShadow->SetColor(PlanarShadow->Color().WithAlpha(planarFade * _basePlanarAlpha * _smoothedAlpha));
}

}
