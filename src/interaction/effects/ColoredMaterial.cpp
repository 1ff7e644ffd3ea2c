/*
 * Keeps a colour in one component and shows it through another. Colored raises ColorChanged when
 * its colour differs enough from the last; ColoredMaterial listens while enabled, adjusts the
 * colour and writes it to the properties of one material slot. It can also swap the renderer's
 * materials for a list without that one, and both lists are taken in Awake.
 */
#include "interaction/effects/ColoredMaterial.h"

#include "framework/math/Colors.h"
#include "platform/render/Renderer.h"

namespace Corvantis::Effects {

void Colored::Describe(TypeBuilder<Colored>& type) {
    type.Field("DefaultColor", &Colored::DefaultColor)
        .Property("Color", &Colored::Color)
        .Operation("SetColor", &Colored::SetColor);
}

void Colored::SetColor(Corvantis::Color color) {
    // Compares with the last accepted colour, so tiny steps add up until they count.
    if (Approximately(color.ToVector(), _color.ToVector())) return;
    // The new colour is stored before the call, so handlers that read Color() already see it.
    OnColorChanged(color, std::exchange(_color, color));
}

void ColoredMaterial::Describe(TypeBuilder<ColoredMaterial>& type) {
    type.Field("Colored", &ColoredMaterial::Colored)
        .Field("Renderer", &ColoredMaterial::Renderer)
        .Field("MaterialIndex", &ColoredMaterial::MaterialIndex)
        .Field("ColorProperty", &ColoredMaterial::ColorProperty)
        .Field("DefaultColor", &ColoredMaterial::DefaultColor)
        .Field("HideWhenTransparent", &ColoredMaterial::HideWhenTransparent)
        .Field("ColorAdjust", &ColoredMaterial::ColorAdjust)
        .Field("ColorHsvScale", &ColoredMaterial::ColorHsvScale)
        .Field("ColorOverallScale", &ColoredMaterial::ColorOverallScale)
        .Property("Color", &ColoredMaterial::Color)
        .Operation("SetColor", &ColoredMaterial::SetColor)
        .Operation("SetHidden", &ColoredMaterial::SetHidden);
}

void ColoredMaterial::SetColor(Corvantis::Color color) {
    _color = color;
    if (!Renderer) return;
    if (ColorAdjust) {
        color = Colors::HsvColor::FromColor(color).ScaleComponents(ColorHsvScale).ToColor() * ColorOverallScale;
    }
    if (HideWhenTransparent) {
        // Tested after the adjustment: an overall scale of 0 hides the material even for an opaque
        // colour.
        SetHidden(color.a <= 0);
        // The shorter list may lack this slot. When the colour shows again, SetHidden has put the
        // full list back before the write below.
        if (_hidden) return;
    }
    Renderer->SlotProperties(MaterialIndex).SetColor(ColorProperty, color);
}

void ColoredMaterial::SetHidden(bool hidden) {
    // The flag is kept even without a renderer, and an unchanged state does not assign the
    // materials again.
    if (std::exchange(_hidden, hidden) == hidden || !Renderer) return;
    Renderer->Materials = hidden ? _hiddenMaterials : _normalMaterials;
}

void ColoredMaterial::Awake() {
    if (!Colored) Colored = GetComponentInChildren<Effects::Colored>();
    if (!Renderer) Renderer = GetComponentInChildren<Corvantis::Renderer>();
    if (!Renderer) return;
    _hiddenMaterials = _normalMaterials = Renderer->Materials;
    // An index past the end leaves the two lists equal, so hiding then changes nothing.
    if (MaterialIndex < std::ssize(_normalMaterials)) std::erase(_hiddenMaterials, _normalMaterials.at(MaterialIndex));
}

void ColoredMaterial::OnEnable() {
    // Catches up with changes made while this was disabled and not listening.
    SetColor(Colored ? Colored->Color() : DefaultColor);
    if (Colored) Colored->ColorChanged.Add(this, [this](Corvantis::Color color, Corvantis::Color) { SetColor(color); });
}

void ColoredMaterial::OnDisable() {
    if (Colored) Colored->ColorChanged.Remove(this);
}

}
