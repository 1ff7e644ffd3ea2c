#pragma once

#include "platform/render/SpriteRenderer.h"

namespace Corvantis::Effects {
class ColoredMaterial;
}

namespace Corvantis::Shadows {

/// Keeps the sprite on its object on the ground below its parent, as a blob shadow. It rests while out of view.
class Shadow : public Component {
public:
    Ref<Effects::ColoredMaterial> PlanarShadow;  ///< Fades too, by the parent's height above 0.
    float HeightOffset = 0.01f;
    LayerMask GroundMask;
    bool LockRotation = true;
    bool ShowOnStart = true;
    float SmoothTime = 0.25f;  ///< Seconds to show or hide.
    bool FadeWithAltitude = true;
    float AltitudeFadeStart = 0.5f;
    float AltitudeFadeDistance = 1.5f;
    bool FadeToSeaLevel = true;
    float SeaLevelFadeDistance = 0.5f;  ///< It is gone over ground that is this far below 0.

    static void Describe(TypeBuilder<Shadow>& type);

    /// Fades in from nothing.
    void Show();
    void Hide(bool immediate = false);
    void UpdateShadow();

private:
    void Start() override;
    void LateUpdate() override { UpdateShadow(); }
    void OnBecameVisible() override { SetEnabled(true); }
    void OnBecameInvisible() override { SetEnabled(false); }

    Ref<SpriteRenderer> _renderer;
    Quaternion _rotation;
    float _baseAlpha = 0;
    float _basePlanarAlpha = 0;
    float _targetAlpha = 0;
    float _smoothedAlpha = 0;
    float _smoothedVelocity = 0;
};

}
