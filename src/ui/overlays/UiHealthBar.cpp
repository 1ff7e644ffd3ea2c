/*
 * Eases a bar towards the health fraction of a damageable, tints it, and fades it in or out as the
 * need for it changes. SetDamageable moves the event subscriptions from the old damageable to the
 * new one. Damage and healing stamp the times from which the colour flashes are counted, and the
 * events check the visibility at once. Update checks it again each frame, and SetVisible lets
 * through just the changes.
 */
#include "ui/overlays/UiHealthBar.h"

#include "interaction/damage/Damageable.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"

namespace Corvantis::Ui::Overlays {
namespace {

constexpr float FreshHitAge = 0.5f;

// The flash is strongest at its start and fades linearly. With a duration of 0.2 and a strength of
// 1, the colour is 75% flash after 0.05 seconds and the plain one from 0.2 on. A duration of 0
// returns before the division.
Color Flashed(Color color, Color flash, float since, float duration, float strength) {
    if (since <= 0 || duration <= 0) return color;
    return Lerp(color, flash, (1 - Clamp01((Time::Now() - since) / duration)) * strength);
}

}

void UiHealthBar::Describe(TypeBuilder<UiHealthBar>& type) {
    type.Field("Group", &UiHealthBar::Group)
        .Field("Bar", &UiHealthBar::Bar)
        .Field("ObjectToHide", &UiHealthBar::ObjectToHide)
        .Field("ColorForHealthFraction", &UiHealthBar::ColorForHealthFraction)
        .Field("DamagedColor", &UiHealthBar::DamagedColor)
        .Field("DamagedColorDuration", &UiHealthBar::DamagedColorDuration)
        .Field("DamagedColorStrength", &UiHealthBar::DamagedColorStrength)
        .Field("HealedColor", &UiHealthBar::HealedColor)
        .Field("HealedColorDuration", &UiHealthBar::HealedColorDuration)
        .Field("HealedColorStrength", &UiHealthBar::HealedColorStrength)
        .Field("SmoothTime", &UiHealthBar::SmoothTime)
        .Field("HideUntilDamaged", &UiHealthBar::HideUntilDamaged)
        .Field("ShowDuration", &UiHealthBar::ShowDuration)
        .Field("HideDuration", &UiHealthBar::HideDuration)
        .Field("ReshowDelay", &UiHealthBar::ReshowDelay);
}

// These defaults must be set before OnEnable, which may already hide the object.
void UiHealthBar::Awake() {
    if (!Group) Group = GetComponent<CanvasGroup>();
    if (!ObjectToHide) ObjectToHide = Host();
}

void UiHealthBar::OnEnable() {
    if (!_damageable) SetDamageable(GetComponentInParent<Damage::Damageable>());
    // The flag starts out true, so the first call gets past the check in SetVisible. If the object
    // hidden is this one, Update stops with it, and the events of the damageable are what bring
    // the bar back.
    if (!ShouldBeVisible()) SetVisible(false, /*tweened*/ false);
}

void UiHealthBar::Update() {
    if (!_damageable) return;
    Bar->FillAmount = SmoothDamp(Bar->FillAmount, _damageable->HealthFraction(), _healthSmoothingVelocity, SmoothTime,
                                 Infinity, Time::Delta());
    Bar->Color = GetCurrentBarColor(Bar->FillAmount);
    UpdateVisibility();
}

void UiHealthBar::SetDamageable(Ref<Damage::Damageable> damageable) {
    if (damageable == _damageable) return;
    if (_damageable) {
        _damageable->OnDamaged.Remove(this);
        _damageable->OnHealed.Remove(this);
        _damageable->OnDestroyed.Remove(this);
        _damageable->OnInvulnerableChanged.Remove(this);
    }
    _damageable = damageable;
    if (!_damageable) return;
    _damageable->OnDamaged.Add(this, &UiHealthBar::OnDamaged);
    _damageable->OnHealed.Add(this, &UiHealthBar::OnHealed);
    _damageable->OnDestroyed.Add(this, &UiHealthBar::UpdateVisibility);
    _damageable->OnInvulnerableChanged.Add(this, &UiHealthBar::UpdateVisibility);
}

void UiHealthBar::OnDamaged() {
    _lastDamagedTime = Time::Now();
    UpdateVisibility();
    if (!_visible) return;
    Tweens::Kill(Bar->Host());
    // A killed shake leaves the bar wherever it was, so quick hits would push it further and
    // further off. The bar's place at rest is therefore its local origin.
    Bar->Host().SetLocalPosition({});
    Tweens::ShakePosition(Bar->Host(), 0.5f, Vector3(0.1f), 20);
}

void UiHealthBar::OnHealed() {
    _lastHealedTime = Time::Now();
    UpdateVisibility();
}

Color UiHealthBar::GetCurrentBarColor(float fraction) const {
    // Healing is laid over the damage flash, so at full strength a fresh heal hides a fresh hit.
    const Color hurt = Flashed(ColorForHealthFraction.Evaluate(fraction), DamagedColor, _lastDamagedTime,
                               DamagedColorDuration, DamagedColorStrength);
    return Flashed(hurt, HealedColor, _lastHealedTime, HealedColorDuration, HealedColorStrength);
}

bool UiHealthBar::ShouldBeVisible() const {
    return _damageable && (!HideUntilDamaged || _damageable->HasDamage());
}

void UiHealthBar::SetVisible(bool value, bool tweened) {
    // Update asks for the same state frame after frame; without this check each request would
    // start the fade anew.
    if (std::exchange(_visible, value) == value) return;
    value ? Show(tweened) : Hide(tweened);
}

bool UiHealthBar::CanFade(bool tweened, float duration) const {
    // A destroyed damageable without a cleanup delay leaves no time for a fade, so the bar changes
    // at once.
    const bool goesAtOnce = _damageable && _damageable->IsDestroyed() && _damageable->CleanupDelay <= 0;
    return tweened && Group && duration > 0 && !goesAtOnce;
}

void UiHealthBar::Show(bool tweened) {
    ObjectToHide->SetActive(true);
    if (!Group) return;
    // Also when it appears at once: a fade-out would otherwise go on, or have left it invisible.
    Tweens::Kill(Group);
    const bool fades = CanFade(tweened, ShowDuration);
    Group->Alpha = fades ? 0 : 1;
    const bool isFreshHit = _damageable && _damageable->TimeSinceDamaged() < FreshHitAge;
    // A hit less than FreshHitAge ago starts the fade immediately. Otherwise, with the default
    // times, the bar waits 0.5 seconds and is fully visible after 1.
    if (fades) Tweens::Fade(*Group, 1, ShowDuration).SetDelay(isFreshHit ? 0 : ReshowDelay);
}

void UiHealthBar::Hide(bool tweened) {
    if (!ObjectToHide || !ObjectToHide->ActiveSelf()) return;
    if (!CanFade(tweened, HideDuration)) return ObjectToHide->SetActive(false);
    Tweens::Kill(Group);
    // The object stays active until the fade ends, or nothing of the fade would be seen.
    Tweens::Fade(*Group, 0, HideDuration).OnComplete(this, [this] { ObjectToHide->SetActive(false); });
}

}
