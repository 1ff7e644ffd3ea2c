/*
 * Connects menu rows to the player's settings. Each frame a row reads its setting and passes the
 * matching icon and text key to SettingToggle::Show, and Toggle only writes the setting. The
 * picture therefore follows on the next update, and also when something else changes the setting.
 * Difficulty and touch scale look their value up in a list of options, while music and sound
 * choose between two looks.
 */
#include "ui/menus/SettingToggles.h"

#include "gameflow/gameplay/GameplayManager.h"
#include "gameflow/localization/Localizations.h"
#include "gameflow/settings/SettingsManager.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Corvantis::Ui {
namespace {

Settings::SettingsData& UserSettings() {
    return Settings::SettingsManager::Instance()->Data();
}

}

template <class Value>
void SettingToggle::Option<Value>::Describe(TypeBuilder<Option>& type) {
    type.Field("Level", &Option::Level).Field("Icon", &Option::Icon).Field("Text", &Option::Text);
}

void SettingToggle::Describe(TypeBuilder<SettingToggle>& type) {
    type.Field("Icon", &SettingToggle::Icon)
        .Field("Text", &SettingToggle::Text)
        .Operation("Toggle", &SettingToggle::Toggle);
}

void SettingToggle::Show(Ref<Sprite> icon, std::string_view key) {
    Icon->Sprite = icon;
    // Without a sprite the image is switched off.
    Icon->SetEnabled(static_cast<bool>(icon));
    const auto language = Localization::LocalizationManager::Instance()->CurrentLanguage();
    // Rows call this every frame, so the label is set only when the key or the language has
    // changed. Text that something else puts into the label stays until then.
    if (key == _key && language == _language) return;
    _key = key;
    _language = language;
    Localization::Localizations::SetTextUpper(Text, key);
}

// The body is here and not in the header, so rows in other source files cannot instantiate it.
template <class Value>
void SettingToggle::Show(const std::vector<Option<Value>>& options, Value value) {
    // The first option with this level wins. A value without an option hides the icon.
    const auto found = std::ranges::find(options, value, &Option<Value>::Level);
    found == options.end() ? Show(nullptr, "") : Show(found->Icon, found->Text);
}

void UiToggleDifficulty::Describe(TypeBuilder<UiToggleDifficulty>& type) {
    type.Base<SettingToggle>()
        .Field("Locked", &UiToggleDifficulty::Locked)
        .Field("Options", &UiToggleDifficulty::Options)
        .Field("OnToggled", &UiToggleDifficulty::OnToggled)
        .Field("OnToggleFailed", &UiToggleDifficulty::OnToggleFailed)
        .Property("CanChange", &UiToggleDifficulty::CanChange)
        .Property("Level", [] { return UserSettings().Difficulty(); });
}

bool UiToggleDifficulty::CanChange() {
    const Ref<Gameplay::GameplayRound> round = Gameplay::GameplayManager::CurrentRound();
    // Outside a round the difficulty is free to change. During one the round decides.
    return !round || round->CanChangeDifficulty();
}

void UiToggleDifficulty::Update() {
    Show(Options, UserSettings().Difficulty());
    if (Locked) Locked->Host().SetActive(!CanChange());
}

void UiToggleDifficulty::Toggle() {
    // A refused press leaves the setting as it is and raises only the failure event.
    if (!CanChange()) return OnToggleFailed.Raise();
    UserSettings().SetDifficulty(Difficulty::DifficultyUtil::Next(UserSettings().Difficulty()));
    // Raised after the setting is written, so listeners read the new level.
    OnToggled.Raise();
}

void UiToggleTouchScale::Describe(TypeBuilder<UiToggleTouchScale>& type) {
    type.Base<SettingToggle>()
        .Field("Options", &UiToggleTouchScale::Options)
        .Field("OnToggled", &UiToggleTouchScale::OnToggled);
}

void UiToggleTouchScale::Update() {
    Show(Options, UserSettings().TouchScale());
}

void UiToggleTouchScale::Toggle() {
    UserSettings().SetTouchScale(TouchScaleUtil::Next(UserSettings().TouchScale()));
    OnToggled.Raise();
}

void OnOffToggle::Describe(TypeBuilder<OnOffToggle>& type) {
    type.Base<SettingToggle>()
        .Field("OnIcon", &OnOffToggle::OnIcon)
        .Field("OffIcon", &OnOffToggle::OffIcon)
        .Field("OnText", &OnOffToggle::OnText)
        .Field("OffText", &OnOffToggle::OffText)
        .Property("IsOn", &OnOffToggle::IsOn);
}

bool UiToggleMusic::IsOn() const {
    // Any volume above 0 counts as on. From 0.3 a press goes to 0, and the next one to 1.
    return UserSettings().MusicVolume() > 0;
}

void UiToggleMusic::Toggle() {
    UserSettings().SetMusicVolume(IsOn() ? 0 : 1);
}

bool UiToggleSound::IsOn() const {
    return UserSettings().Sound();
}

void UiToggleSound::Toggle() {
    UserSettings().SetSound(!IsOn());
}

}
