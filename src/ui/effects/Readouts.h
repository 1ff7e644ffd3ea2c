#pragma once

#include "gameflow/localization/LocalizedComponents.h"

namespace Corvantis {
class Label;
class Slider;
}

namespace Corvantis::Ui {

class UiFPSText : public Component {
public:
    static constexpr int32_t MaxFpsCache = 100;

    Ref<Label> Text;           ///< Unset: the one on this object.
    bool UseTextCache = true;  ///< Whole numbers, from texts that are made once a run.
    Color LowColor = Color::Red;
    Color MedColor = Color::Yellow;  ///< Above 15 frames a second.
    Color HighColor = Color::Green;  ///< From 50.

    static void Describe(TypeBuilder<UiFPSText>& type);

private:
    void OnEnable() override;
    void Update() override;

    float _shownRate = 0;
};

/// Writes the game's version on the label of its object.
class UiVersionText : public Localization::LocalizedComponent {
    void UpdateLocalization(bool) override;
};

/// Fills its key's text with the value of a slider, mapped to a range.
class LocalizedSliderValue : public Localization::LocalizedText {
public:
    Ref<Corvantis::Slider> Slider;  ///< Unset: one nearby.
    Vector2 OutputRange{0, 1};

    static void Describe(TypeBuilder<LocalizedSliderValue>& type);

    void UpdateLocalization(bool forced) override;

private:
    std::string LocalizedAndFormatted(const std::string& key) override;

    bool _registered = false;
};

}
