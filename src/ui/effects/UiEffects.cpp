/*
 * Gives controls their feedback: a punch in scale, a pad's vibration and effects taken from pools.
 * UiSelectEffects reacts to selection and the pointer, and the types for buttons, dropdowns,
 * sliders and toggles add to it or hold it back. Some effects are spawned and forgotten, whereas
 * the selected and entered ones are kept in fields and must be cleaned up when their state ends.
 * Punches and intervals run in real time, so they do not depend on game time.
 */
#include "ui/effects/UiEffects.h"

#include "framework/pools/ObjectPool.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Controls.h"
#include "ui/input/UiControls.h"
#include "ui/input/UiInput.h"

namespace Corvantis::Ui {

using Pools::ObjectPool;

void UiEffects::Describe(TypeBuilder<UiEffects>& type) {
    type.Field("TweenTarget", &UiEffects::TweenTarget).Operation("Punch", &UiEffects::Punch);
}

void UiEffects::Punch(float scale) {
    SceneObject& target = TweenTarget ? *TweenTarget : Host();
    // A running tween is left to finish, so a punch does not start from a scale in mid-motion.
    if (Tweens::IsTweening(target) || Time::RealNow() <= _noPunchUntil) return;
    // A punch swings about the scale it starts from and returns there, so it has to start from 1.
    target.SetLocalScale(Vector3(1));
    Tweens::PunchScale(target, Vector3(scale), 0.4f, /*vibrato*/ 10, /*elasticity*/ 0.1f).SetRealtime();
}

void UiEffects::Vibrate(int32_t motor, float level, float duration) {
    // A pad stays still while the player is using another device.
    if (UiInput::LastActiveWasJoystick()) UiInput::VibrateCurrentPlayer(motor, level, duration);
}

void UiEffects::GiveFeedback(bool punch, bool vibrate) {
    if (punch) Punch();
    if (vibrate) VibrateRight(0.35f, 0.25f);
}

void UiSelectEffects::Describe(TypeBuilder<UiSelectEffects>& type) {
    type.Base<UiEffects>()
        .Field("PunchOnSelect", &UiSelectEffects::PunchOnSelect)
        .Field("PunchOnEnter", &UiSelectEffects::PunchOnEnter)
        .Field("VibrateOnSelect", &UiSelectEffects::VibrateOnSelect)
        .Field("EffectParent", &UiSelectEffects::EffectParent)
        .Field("ReparentEffects", &UiSelectEffects::ReparentEffects)
        .Field("SelectEffectPrefab", &UiSelectEffects::SelectEffectPrefab)
        .Field("SelectedEffectPrefab", &UiSelectEffects::SelectedEffectPrefab)
        .Field("DeselectEffectPrefab", &UiSelectEffects::DeselectEffectPrefab)
        .Field("EnterEffectPrefab", &UiSelectEffects::EnterEffectPrefab)
        .Field("EnteredEffectPrefab", &UiSelectEffects::EnteredEffectPrefab)
        .Field("ExitEffectPrefab", &UiSelectEffects::ExitEffectPrefab)
        .Field("DownEffectPrefab", &UiSelectEffects::DownEffectPrefab)
        .Field("UpEffectPrefab", &UiSelectEffects::UpEffectPrefab);
}

// Effects appear at EffectParent, or at this object without one, and an unset prefab gives null. A
// caller that must end the effect itself has to keep the result.
Ref<SceneObject> UiSelectEffects::Spawn(Ref<SceneObject> prefab) {
    return prefab ? ObjectPool::GetUiAt(prefab, EffectParent ? *EffectParent : Host(), ReparentEffects) : nullptr;
}

void UiSelectEffects::CleanupSelectedEffect() {
    if (_selectedEffect) ObjectPool::CleanupRef(_selectedEffect);
}

void UiSelectEffects::CleanupEnteredEffect() {
    if (_enteredEffect) ObjectPool::CleanupRef(_enteredEffect);
}

void UiSelectEffects::OnSelect() {
    // The field holds a single effect, so an earlier one is ended before the next line replaces
    // it.
    CleanupSelectedEffect();
    _selectedEffect = Spawn(SelectedEffectPrefab);
    Spawn(SelectEffectPrefab);
    // _lastSelected is the last selection Update() saw, and moments without one do not change it.
    // If this object loses the selection to nothing and gets it back, the effects spawn again but
    // there is no new punch or vibration.
    if (UiInput::Selection() != _lastSelected) GiveFeedback(PunchOnSelect, VibrateOnSelect);
}

void UiSelectEffects::OnDeselect() {
    Spawn(DeselectEffectPrefab);
    CleanupSelectedEffect();
}

void UiSelectEffects::OnPointerEnter(const PointerEvent&) {
    CleanupEnteredEffect();
    _enteredEffect = Spawn(EnteredEffectPrefab);
    Spawn(EnterEffectPrefab);
    if (PunchOnEnter) Punch();
}

void UiSelectEffects::OnPointerExit(const PointerEvent&) {
    Spawn(ExitEffectPrefab);
    CleanupEnteredEffect();
}

void UiSelectEffects::Update() {
    const Ref<SceneObject> selection = UiInput::Selection();
    // Ends the effect even when the selection has moved on without a call to OnDeselect().
    if (selection != Ref(Host())) CleanupSelectedEffect();
    if (!selection) return;
    // The pointer may still rest here after the player has turned to a pad, in which case no exit
    // would end the effect. This is reached only while something is selected.
    if (UiInput::LastActiveWasJoystick()) CleanupEnteredEffect();
    _lastSelected = selection;
}

void UiSelectEffects::OnDisable() {
    // Once disabled, Update() no longer runs to end these.
    CleanupSelectedEffect();
    CleanupEnteredEffect();
}

void UiButtonEffects::Describe(TypeBuilder<UiButtonEffects>& type) {
    type.Base<UiSelectEffects>()
        .Field("PunchOnClick", &UiButtonEffects::PunchOnClick)
        .Field("VibrateOnClick", &UiButtonEffects::VibrateOnClick)
        .Field("ClickEffectPrefab", &UiButtonEffects::ClickEffectPrefab);
}

void UiButtonEffects::Start() {
    // Needs a Button on the same object.
    GetComponent<Button>()->Clicked.Add(this, &UiButtonEffects::HandleClick);
}

void UiButtonEffects::OnDisable() {
    UiSelectEffects::OnDisable();
    // One that is elsewhere ends by itself, and by now the pool may have lent it to someone else.
    if (_clickEffect && _clickEffect->IsChildOf(EffectParent ? *EffectParent : Host()))
        ObjectPool::CleanupRef(_clickEffect);
}

void UiButtonEffects::HandleClick() {
    // The handler stays registered while this component is disabled, so clicks are turned away
    // here.
    if (!IsEnabled()) return;
    _clickEffect = Spawn(ClickEffectPrefab);
    GiveFeedback(PunchOnClick, VibrateOnClick);
}

void UiDropdownEffects::OnPointerEnter(const PointerEvent& event) {
    const Ref<UiDropdown> dropdown = GetComponent<UiDropdown>();
    // While the dropdown's list is open, the hover effects do not start. Without a UiDropdown the
    // base acts as usual.
    if (!dropdown || !dropdown->IsShowing()) UiSelectEffects::OnPointerEnter(event);
}

void UiSliderEffects::Describe(TypeBuilder<UiSliderEffects>& type) {
    type.Base<UiSelectEffects>()
        .Field("ValueChangedEffectPrefab", &UiSliderEffects::ValueChangedEffectPrefab)
        .Field("ValueChangedEffectInterval", &UiSliderEffects::ValueChangedEffectInterval);
}

void UiSliderEffects::Start() {
    // Needs a Slider on the same object.
    GetComponent<Slider>()->ValueChanged.Add(this, &UiSliderEffects::HandleChange);
}

void UiSliderEffects::HandleChange() {
    // Dragging can change the value many times a second. With an interval of 0.1, changes at 5.00,
    // 5.04 and 5.12 give effects for the first and the last.
    if (Time::RealNow() < _nextEffectTime) return;
    _nextEffectTime = Time::RealNow() + ValueChangedEffectInterval;
    // Placed at the slider itself, not through Spawn(), so EffectParent and ReparentEffects have
    // no say.
    ObjectPool::GetAt(ValueChangedEffectPrefab, Host(), /*reparent*/ false);
    GiveFeedback(/*punch*/ false, VibrateOnChanged);
}

void UiToggleEffects::Describe(TypeBuilder<UiToggleEffects>& type) {
    type.Base<UiSelectEffects>()
        .Field("OnEffectPrefab", &UiToggleEffects::OnEffectPrefab)
        .Field("OffEffectPrefab", &UiToggleEffects::OffEffectPrefab);
}

void UiToggleEffects::Start() {
    // Needs a Toggle on the same object.
    GetComponent<Toggle>()->ValueChanged.Add(this, &UiToggleEffects::HandleChange);
}

void UiToggleEffects::HandleChange(bool on) {
    ObjectPool::GetAt(on ? OnEffectPrefab : OffEffectPrefab, Host(), /*reparent*/ false);
    // Only switching on can punch and vibrate. Switching off has just its effect.
    GiveFeedback(on, on);
}

}
