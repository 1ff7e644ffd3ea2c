#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Corvantis {
class Material;
class Renderer;
}

namespace Corvantis::Effects {

/// Holds a colour for others to show.
class Colored : public Component {
public:
    using ColorChangeHandler = Event<Corvantis::Color, Corvantis::Color>;  ///< The new colour, then the old.

    Corvantis::Color DefaultColor = Corvantis::Color::White;
    ColorChangeHandler ColorChanged;

    static void Describe(TypeBuilder<Colored>& type);

    Corvantis::Color Color() const { return _color; }
    void SetColor(Corvantis::Color color);

protected:
    void Awake() override { _color = DefaultColor; }
    virtual void OnColorChanged(Corvantis::Color color, Corvantis::Color old) { ColorChanged.Raise(color, old); }

private:
    Corvantis::Color _color = Corvantis::Color::White;
};

/// Shows a colour in one material slot of a renderer, without touching the shared material.
class ColoredMaterial : public Component {
public:
    Ref<Effects::Colored> Colored;      ///< Followed if there is one. Unset: the first on or below this object.
    Ref<Corvantis::Renderer> Renderer;  ///< Unset: likewise.
    int32_t MaterialIndex = 0;
    std::string ColorProperty = "_Color";
    Corvantis::Color DefaultColor = Corvantis::Color::White;  ///< Without a Colored.
    bool HideWhenTransparent = false;                         ///< Takes the material off while nothing would show.
    bool ColorAdjust = false;
    Vector3 ColorHsvScale{1};
    float ColorOverallScale = 1;  ///< Of all four channels.

    static void Describe(TypeBuilder<ColoredMaterial>& type);

    /// As it was last set, before the adjustment.
    Corvantis::Color Color() const { return _color; }
    void SetColor(Corvantis::Color color);
    void SetHidden(bool hidden);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Corvantis::Color _color = Corvantis::Color::White;
    std::vector<Ref<Material>> _normalMaterials;
    std::vector<Ref<Material>> _hiddenMaterials;
    bool _hidden = false;
};

}
