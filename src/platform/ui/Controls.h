#pragma once

#include "platform/content/BindableEvent.h"
#include "platform/ui/Selectable.h"

namespace Corvantis {

class Image;
class RectTransform;

/// A control that a click, a tap and the "Submit" action all work alike.
class Pressable : public Selectable {
protected:
    virtual void OnPress() = 0;

private:
    void OnPointerClick(const PointerEvent&) override { OnSubmit(); }
    void OnSubmit() override;
};

class Button : public Pressable {
public:
    BindableEvent<> Clicked;

    static void Describe(TypeBuilder<Button>& type);

private:
    void OnPress() override { Clicked.Raise(); }
};

class Toggle : public Pressable {
public:
    Ref<SceneObject> Mark;  ///< Active while it is on.
    BindableEvent<bool> ValueChanged;

    static void Describe(TypeBuilder<Toggle>& type);

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);

private:
    void OnPress() override { SetIsOn(!_isOn); }
    void Show() override;

    bool _isOn = false;
};

/// Horizontal, with the minimum on the left.
class Slider : public Selectable {
public:
    Ref<Image> Fill;
    Ref<RectTransform> Handle;  ///< Travels from one side of its parent to the other.
    float MinValue = 0;
    float MaxValue = 1;
    bool WholeNumbers = false;  ///< A key then moves it by 1 instead of a tenth of the range.
    BindableEvent<float> ValueChanged;

    static void Describe(TypeBuilder<Slider>& type);

    float Value() const { return _value; }
    /// Clamps it to the range.
    void SetValue(float value);
    /// From 0 at the minimum to 1 at the maximum.
    float NormalizedValue() const { return InverseLerp(MinValue, MaxValue, _value); }

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnMove(MoveDirection direction) override;
    void Show() override;

    float _value = 0;
};

}
