#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UiEvents.h"

namespace Corvantis::Ui {

/// Feedback for a control: a jolt of its size, and a rumble for a player with a pad.
class UiEffects : public Component {
public:
    Ref<SceneObject> TweenTarget;  ///< Unset: this object.

    static void Describe(TypeBuilder<UiEffects>& type);

    /// Not in its first second on screen, nor while the target is moving already.
    virtual void Punch(float scale = 0.05f);
    virtual void Vibrate(int32_t motor, float level, float duration);
    void VibrateLeft(float level, float duration) { Vibrate(0, level, duration); }
    void VibrateRight(float level, float duration) { Vibrate(1, level, duration); }

protected:
    void OnEnable() override { _noPunchUntil = Time::RealNow() + 1; }
    void GiveFeedback(bool punch, bool vibrate);

private:
    float _noPunchUntil = 0;
};

/// Also spawns effects as the selection and the pointer come and go. Any template may be unset.
class UiSelectEffects : public UiEffects, public PointerHandler, public SelectionHandler {
public:
    bool PunchOnSelect = true;
    bool PunchOnEnter = true;
    bool VibrateOnSelect = true;
    Ref<SceneObject> EffectParent;  ///< Unset: this object.
    bool ReparentEffects = true;
    Ref<SceneObject> SelectEffectPrefab, DeselectEffectPrefab;
    Ref<SceneObject> SelectedEffectPrefab;  ///< Kept while it is selected.
    Ref<SceneObject> EnterEffectPrefab, ExitEffectPrefab;
    Ref<SceneObject> EnteredEffectPrefab;  ///< Kept while the pointer is over it.
    Ref<SceneObject> DownEffectPrefab, UpEffectPrefab;

    static void Describe(TypeBuilder<UiSelectEffects>& type);

    void CleanupSelectedEffect();
    void CleanupEnteredEffect();

protected:
    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerDown(const PointerEvent&) override { Spawn(DownEffectPrefab); }
    void OnPointerUp(const PointerEvent&) override { Spawn(UpEffectPrefab); }
    void Update() override;
    void OnDisable() override;
    Ref<SceneObject> Spawn(Ref<SceneObject> prefab);

private:
    Ref<SceneObject> _selectedEffect;
    Ref<SceneObject> _enteredEffect;
    Ref<SceneObject> _lastSelected;
};

class UiButtonEffects : public UiSelectEffects {
public:
    bool PunchOnClick = false;
    bool VibrateOnClick = true;
    Ref<SceneObject> ClickEffectPrefab;

    static void Describe(TypeBuilder<UiButtonEffects>& type);

private:
    void Start() override;
    void OnDisable() override;
    void HandleClick();

    Ref<SceneObject> _clickEffect;
};

/// Keeps still while the pointer moves over its open list.
class UiDropdownEffects : public UiSelectEffects {
    void OnPointerEnter(const PointerEvent& event) override;
};

class UiSliderEffects : public UiSelectEffects {
public:
    static constexpr bool VibrateOnChanged = true;

    Ref<SceneObject> ValueChangedEffectPrefab;
    float ValueChangedEffectInterval = 0.05f;  ///< Real seconds.

    static void Describe(TypeBuilder<UiSliderEffects>& type);

private:
    void Start() override;
    void HandleChange();

    float _nextEffectTime = 0;
};

class UiToggleEffects : public UiSelectEffects {
public:
    Ref<SceneObject> OnEffectPrefab, OffEffectPrefab;

    static void Describe(TypeBuilder<UiToggleEffects>& type);

private:
    void Start() override;
    void HandleChange(bool on);
};

}
