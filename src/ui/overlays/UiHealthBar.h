#pragma once

#include "platform/scene/Component.h"

namespace Corvantis {
class CanvasGroup;
class Image;
}

namespace Corvantis::Damage {
class Damageable;
}

namespace Corvantis::Ui::Overlays {

/// The health of the damageable that it is given, or else of the one above it. Its times are seconds of game time.
class UiHealthBar : public Component {
public:
    Ref<CanvasGroup> Group;  ///< Unset: the one on this object. Without any it shows and hides at once.
    Ref<Image> Bar;
    Ref<SceneObject> ObjectToHide;  ///< Unset: this object.
    Gradient ColorForHealthFraction;
    Color DamagedColor = Color::Red;
    float DamagedColorDuration = 0.2f;
    float DamagedColorStrength = 1;
    Color HealedColor = Color::Green;
    float HealedColorDuration = 0.2f;
    float HealedColorStrength = 1;
    float SmoothTime = 0.1f;
    bool HideUntilDamaged = true;
    float ShowDuration = 0.5f;
    float HideDuration = 0.5f;
    float ReshowDelay = 0.5f;  ///< Before it shows for any other reason than a fresh hit.

    static void Describe(TypeBuilder<UiHealthBar>& type);

    Ref<Damage::Damageable> Damageable() const { return _damageable; }
    void SetDamageable(Ref<Damage::Damageable> damageable);

    bool ShouldBeVisible() const;
    void UpdateVisibility() { SetVisible(ShouldBeVisible(), true); }
    void SetVisible(bool value, bool tweened);
    void Show(bool tweened);
    void Hide(bool tweened);
    Color GetCurrentBarColor(float fraction) const;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDamaged();
    void OnHealed();
    bool CanFade(bool tweened, float duration) const;

    Ref<Damage::Damageable> _damageable;
    bool _visible = true;
    float _healthSmoothingVelocity = 0;
    float _lastDamagedTime = 0;  ///< 0: never, here and below.
    float _lastHealedTime = 0;
};

}
