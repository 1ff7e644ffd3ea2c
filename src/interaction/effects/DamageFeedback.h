#pragma once

#include "framework/behaviours/EventRelays.h"
#include "framework/behaviours/TweenedScale.h"
#include "interaction/effects/ColoredMaterial.h"
#include "platform/math/Curve.h"

namespace Corvantis {
class MeshRenderer;
class ParticleSystem;
}

namespace Corvantis::Damage {
class Damageable;
}

namespace Corvantis::Effects {

/// Flashes every mesh on and below its object at each hit, and blinks them while the damageable is invulnerable or in
/// danger. Durations are seconds of game time; a blink is on for its duration and off for as long.
class DamageColored : public Colored {
public:
    Ref<Damage::Damageable> Damageable;  ///< Unset: the first on or below this object.
    int32_t MaterialIndex = 0;
    std::string ColorProperty = "_Color";
    bool ApplyDamageTexture = false;  ///< Also tells the shader what share of the health is gone.
    std::string DamageAmountProperty = "_DamageAmount";
    bool ApplyDamageColor = true;
    Corvantis::Color DamageColor = Corvantis::Color::Red;
    float DamageColorDuration = 0.1f;
    bool ApplyInvulnerableColor = true;
    Corvantis::Color InvulnerableColor = Corvantis::Color::White;
    float InvulnerableColorDuration = 0.1f;
    bool ApplyDangerColor = true;
    Corvantis::Color DangerColor = Corvantis::Color::Red;
    float DangerColorDuration = 0.1f;

    static void Describe(TypeBuilder<DamageColored>& type);

    void SetColorWithDuration(Corvantis::Color color, float duration);
    void UpdateColorButton() { PushColor(); }

private:
    using Condition = bool (Damage::Damageable::*)() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    void Update() override;
    void OnColorChanged(Corvantis::Color color, Corvantis::Color old) override;
    void PushColor();
    void Flash();
    void StartBlinks();
    Routine BlinkWhile(Condition condition, Corvantis::Color color, float duration);

    std::vector<Ref<MeshRenderer>> _pieces;
    bool _colorApplied = false;
    std::optional<float> _colorResetTime;
    RoutineHandle _invulnerableBlink, _dangerBlink;
};

/// Scales a model by how damaged it is.
class DamageModelScale : public Util::TweenedScale {
public:
    Ref<Damage::Damageable> Damageable;  ///< Unset: the nearest on or above this object.
    Curve ScaleForDamageFraction;

    static void Describe(TypeBuilder<DamageModelScale>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Rescale();
};

/// Sets the rate of the particle system beside it by how damaged something is.
class EmissionRateForDamage : public Component {
public:
    Ref<Damage::Damageable> Damageable;
    Corvantis::Curve Curve;  ///< From the damage fraction to particles a second.

    static void Describe(TypeBuilder<EmissionRateForDamage>& type);

private:
    void Start() override;
    void Update() override;

    Ref<ParticleSystem> _system;
};

/// Gathers the events of the damageables that are active on and below its object when it starts.
class DamageChildrenListener : public Component {
public:
    Events::FloatEvent Damaged;
    BindableEvent<> Destroyed;  ///< For each of them.
    BindableEvent<> AllChildrenDestroyed;

    static void Describe(TypeBuilder<DamageChildrenListener>& type);

    bool AreAllChildrenDestroyed() const;

private:
    void Start() override;
    void HandleDestroyed();

    std::vector<Ref<Damage::Damageable>> _damageables;
};

}
