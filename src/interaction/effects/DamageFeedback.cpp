/*
 * Turns the state and events of damageables into colours, scale, particle rate and combined
 * events. In DamageColored, hits and blinks set a colour with a reset time, Update returns to the
 * default when it has passed, and colour changes reach the meshes through PushColor.
 * DamageModelScale waits for damage events, while EmissionRateForDamage reads the fraction at each
 * update. DamageChildrenListener passes on the events of the damageables it found at its start.
 */
#include "interaction/effects/DamageFeedback.h"

#include "framework/extensions/ParticleSystemExtensions.h"
#include "interaction/damage/Damageable.h"

namespace Corvantis::Effects {

void DamageColored::Describe(TypeBuilder<DamageColored>& type) {
    type.Base<Colored>()
        .Field("Damageable", &DamageColored::Damageable)
        .Field("MaterialIndex", &DamageColored::MaterialIndex)
        .Field("ColorProperty", &DamageColored::ColorProperty)
        .Field("ApplyDamageTexture", &DamageColored::ApplyDamageTexture)
        .Field("DamageAmountProperty", &DamageColored::DamageAmountProperty)
        .Field("ApplyDamageColor", &DamageColored::ApplyDamageColor)
        .Field("DamageColor", &DamageColored::DamageColor)
        .Field("DamageColorDuration", &DamageColored::DamageColorDuration)
        .Field("ApplyInvulnerableColor", &DamageColored::ApplyInvulnerableColor)
        .Field("InvulnerableColor", &DamageColored::InvulnerableColor)
        .Field("InvulnerableColorDuration", &DamageColored::InvulnerableColorDuration)
        .Field("ApplyDangerColor", &DamageColored::ApplyDangerColor)
        .Field("DangerColor", &DamageColored::DangerColor)
        .Field("DangerColorDuration", &DamageColored::DangerColorDuration)
        .Operation("UpdateColorButton", &DamageColored::UpdateColorButton);
}

void DamageColored::SetColorWithDuration(Corvantis::Color color, float duration) {
    SetColor(color);
    _colorResetTime = Time::Now() + duration;
}

void DamageColored::Start() {
    if (!Damageable) Damageable = GetComponentInChildren<Damage::Damageable>();
    if (!Damageable) return;
    Damageable->OnDamaged.Add(this, &DamageColored::Flash);
    Damageable->OnInvulnerableChanged.Add(this, &DamageColored::StartBlinks);
    Damageable->OnDangerChanged.Add(this, &DamageColored::StartBlinks);
    // The damageable may already be invulnerable or in danger, with its change event raised before
    // the handlers were added.
    StartBlinks();
}

void DamageColored::OnEnable() {
    // Gathered anew at each enabling, so a mesh added later is coloured only from the next one.
    _pieces.clear();
    Host().ForEachInTree([this](SceneObject& part) {
        if (const Ref<MeshRenderer> piece = part.GetComponent<MeshRenderer>()) _pieces.push_back(piece);
    });
    // A pooled copy would otherwise come back in the flash of the hit that destroyed it.
    if (std::exchange(_colorResetTime, {})) SetColor(DefaultColor);
    // Needed even when the colour is unchanged, as SetColor then does nothing and newly gathered
    // meshes would miss it.
    PushColor();
    // Disabling stopped the blinks. Before Start has looked for the damageable this may do
    // nothing, and Start calls it again.
    StartBlinks();
}

void DamageColored::Update() {
    if (!_colorResetTime || Time::Now() < *_colorResetTime) return;
    // Cleared first, so that a colour handler which sets a new duration does not have it wiped.
    _colorResetTime.reset();
    SetColor(DefaultColor);
}

void DamageColored::OnColorChanged(Corvantis::Color color, Corvantis::Color old) {
    Colored::OnColorChanged(color, old);
    // Comes after the event and reads Color() afresh, so a handler that sets another colour does
    // not leave the older one on the meshes.
    PushColor();
}

void DamageColored::PushColor() {
    const bool showsDamage = ApplyDamageTexture && Damageable;
    // The blocks are cleared only if the last push wrote them, the colour has alpha 0 and there is
    // no damage to show. With a default of alpha 0 and the damage texture off, a red flash writes
    // them and the reset after it clears them.
    const bool isPlain = Color().a == 0 && _colorApplied && !(showsDamage && Damageable->HasDamage());
    for (const Ref<MeshRenderer> piece : _pieces) {
        // A mesh may have been destroyed since it was gathered.
        if (!piece) continue;
        PropertyBlock& block = piece->SlotProperties(MaterialIndex);
        if (isPlain) {
            block.Clear();
            continue;
        }
        block.SetColor(ColorProperty, Color());
        if (showsDamage)
            block.SetFloat(DamageAmountProperty, Damageable->HasDamage() ? Damageable->DamageFraction() : 0);
    }
    // Set after the loop, because every piece has to follow the same decision.
    _colorApplied = !isPlain;
}

void DamageColored::Flash() {
    if (ApplyDamageColor) SetColorWithDuration(DamageColor, DamageColorDuration);
}

void DamageColored::StartBlinks() {
    // The handlers stay added while the object is inactive, so a change event can arrive then;
    // OnEnable starts the blinks later.
    if (!Damageable || !Host().IsActive()) return;
    // Either change event leads here, so the handle keeps a second loop from running beside the
    // first.
    if (ApplyInvulnerableColor && !_invulnerableBlink.IsRunning()) {
        _invulnerableBlink =
            StartRoutine(BlinkWhile(&Damage::Damageable::Invulnerable, InvulnerableColor, InvulnerableColorDuration));
    }
    if (ApplyDangerColor && !_dangerBlink.IsRunning()) {
        _dangerBlink = StartRoutine(BlinkWhile(&Damage::Damageable::Danger, DangerColor, DangerColorDuration));
    }
}

// The condition is tested before each blink, which is why StartBlinks can start both loops without
// asking. Update ends the lit half: at a duration of 0.1 the colour is on for 0.1, off for 0.1,
// and set again after 0.2.
Routine DamageColored::BlinkWhile(Condition condition, Corvantis::Color color, float duration) {
    while (Damageable && std::invoke(condition, *Damageable)) {
        SetColorWithDuration(color, duration);
        co_await Seconds(2 * duration);
    }
}

void DamageModelScale::Describe(TypeBuilder<DamageModelScale>& type) {
    type.Base<TweenedScale>()
        .Field("Damageable", &DamageModelScale::Damageable)
        .Field("ScaleForDamageFraction", &DamageModelScale::ScaleForDamageFraction);
}

void DamageModelScale::OnEnable() {
    TweenedScale::OnEnable();
    if (!Damageable) Damageable = GetComponentInParent<Damage::Damageable>();
    if (Damageable) Damageable->Damaged.Add(this, &DamageModelScale::Rescale);
}

void DamageModelScale::OnDisable() {
    TweenedScale::OnDisable();
    if (Damageable) Damageable->Damaged.Remove(this);
}

// Reached through the handler that OnEnable adds, and that is added only when there is a
// damageable.
void DamageModelScale::Rescale() {
    SetScaleFraction(ScaleForDamageFraction.Evaluate(Damageable->DamageFraction()));
}

void EmissionRateForDamage::Describe(TypeBuilder<EmissionRateForDamage>& type) {
    type.Field("Damageable", &EmissionRateForDamage::Damageable).Field("Curve", &EmissionRateForDamage::Curve);
}

void EmissionRateForDamage::Start() {
    _system = GetComponent<ParticleSystem>();
    // Sets the rate at once instead of leaving the system's own rate until the first update.
    // Damageable is not searched for here, so it has to be assigned.
    Update();
}

void EmissionRateForDamage::Update() {
    ParticleSystemExtensions::SetEmissionRateOverTime(*_system, Curve.Evaluate(Damageable->DamageFraction()));
}

void DamageChildrenListener::Describe(TypeBuilder<DamageChildrenListener>& type) {
    type.Field("Damaged", &DamageChildrenListener::Damaged)
        .Field("Destroyed", &DamageChildrenListener::Destroyed)
        .Field("AllChildrenDestroyed", &DamageChildrenListener::AllChildrenDestroyed)
        .Property("AreAllChildrenDestroyed", &DamageChildrenListener::AreAllChildrenDestroyed);
}

bool DamageChildrenListener::AreAllChildrenDestroyed() const {
    // A damageable that no longer exists counts as destroyed, and an empty list gives true.
    return std::ranges::all_of(_damageables, [](Ref<Damage::Damageable> one) { return !one || one->IsDestroyed(); });
}

void DamageChildrenListener::Start() {
    _damageables = Host().GetComponentsInChildren<Damage::Damageable>();
    for (const Ref<Damage::Damageable> child : _damageables) {
        // Only the amount is passed on, not which child was hit or by whom.
        child->OnDamaged.Add(
            this, [this](Damage::Damageable&, Ref<Damage::Damager>, float amount) { Damaged.Raise(amount); });
        child->OnDestroyed.Add(this, &DamageChildrenListener::HandleDestroyed);
    }
}

void DamageChildrenListener::HandleDestroyed() {
    Destroyed.Raise();
    // Relies on IsDestroyed being true for a child by the time its event arrives. With three
    // children, the last one raises Destroyed and then AllChildrenDestroyed.
    if (AreAllChildrenDestroyed()) AllChildrenDestroyed.Raise();
}

}
