/*
 * Declares the rows of a settings menu in two kinds: those that step through a list of options,
 * and those that are on or off. A concrete row supplies Toggle and an Update that calls one of the
 * inherited Show methods, and the base remembers what its label shows.
 */
#pragma once

#include "gameflow/difficulty/DifficultyLevel.h"
#include "platform/scene/Component.h"
#include "ui/input/TouchScale.h"

namespace Corvantis {
class Image;
class Label;
class Sprite;
}
namespace Corvantis::Localization {
class Language;
}

namespace Corvantis::Ui {

/// A row that shows one of the player's settings, and steps it on when it is pressed.
class SettingToggle : public Component {
public:
    /// How one value of a setting looks.
    template <class Value>
    struct Option {
        Value Level{};
        Ref<Sprite> Icon;
        std::string Text;  ///< A key.

        static void Describe(TypeBuilder<Option>& type);
    };

    Ref<Image> Icon;
    Ref<Label> Text;

    static void Describe(TypeBuilder<SettingToggle>& type);

    // Writes the setting only. The row's next Update brings the look into line.
    virtual void Toggle() = 0;

protected:
    void Show(Ref<Sprite> icon, std::string_view key);
    template <class Value>
    void Show(const std::vector<Option<Value>>& options, Value value);

private:
    // The key and language the label was last set for. Show compares against both, so a change of
    // language renews the text even though the key stays.
    std::string _key;
    Ref<Localization::Language> _language;
};

class UiToggleDifficulty : public SettingToggle {
public:
    using DifficultyOption = Option<Difficulty::DifficultyLevel>;

    // May be unset, in which case a locked difficulty shows only through OnToggleFailed.
    Ref<Image> Locked;  ///< Shown once a round has fixed its difficulty.
    std::vector<DifficultyOption> Options;
    BindableEvent<> OnToggled;
    BindableEvent<> OnToggleFailed;

    static void Describe(TypeBuilder<UiToggleDifficulty>& type);

    // Static, as it depends on the current round and not on a row.
    static bool CanChange();
    void Toggle() override;

private:
    void Update() override;
};

class UiToggleTouchScale : public SettingToggle {
public:
    using TouchScaleOption = Option<TouchScale>;

    std::vector<TouchScaleOption> Options;
    BindableEvent<> OnToggled;

    static void Describe(TypeBuilder<UiToggleTouchScale>& type);

    void Toggle() override;

private:
    void Update() override;
};

// A row with two looks. A derived class defines IsOn and Toggle, and passes its default text keys
// to the constructor; they are described fields as well.
class OnOffToggle : public SettingToggle {
public:
    Ref<Sprite> OnIcon, OffIcon;
    std::string OnText, OffText;  ///< Keys.

    static void Describe(TypeBuilder<OnOffToggle>& type);

    virtual bool IsOn() const = 0;

protected:
    OnOffToggle(std::string onText, std::string offText) : OnText(std::move(onText)), OffText(std::move(offText)) {}
    // Asks IsOn again each frame instead of keeping a state of its own, so the row cannot drift
    // from the setting.
    void Update() override { IsOn() ? Show(OnIcon, OnText) : Show(OffIcon, OffText); }
};

class UiToggleMusic : public OnOffToggle {
public:
    UiToggleMusic() : OnOffToggle("ToggleMusicOn", "ToggleMusicOff") {}
    bool IsOn() const override;
    void Toggle() override;
};

class UiToggleSound : public OnOffToggle {
public:
    UiToggleSound() : OnOffToggle("ToggleSoundOn", "ToggleSoundOff") {}
    bool IsOn() const override;
    void Toggle() override;
};

}
