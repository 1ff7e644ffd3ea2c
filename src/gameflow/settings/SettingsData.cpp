/*
 * Keeps the settings in one SettingsState and moves it to and from the preferences as a whole.
 * Load and Save share a flag that turns away a nested call, and both log a failure instead of
 * passing it on. Changes made here go through Change, which writes the state out again.
 */
#include "gameflow/settings/SettingsData.h"

#include "gameflow/localization/LocalizationManager.h"
#include "gameflow/prefs/PrefsManager.h"
#include "platform/render/GraphicsQuality.h"

namespace Corvantis::Settings {

void SettingsState::Describe(TypeBuilder<SettingsState>& type) {
    type.Field("Quality", &SettingsState::Quality)
        .Field("DetectedQuality", &SettingsState::DetectedQuality)
        .Field("LanguageId", &SettingsState::LanguageId)
        .Field("VSyncCount", &SettingsState::VSyncCount)
        .Field("Sound", &SettingsState::Sound)
        .Field("SoundVolume", &SettingsState::SoundVolume)
        .Field("VocalsVolume", &SettingsState::VocalsVolume)
        .Field("MusicVolume", &SettingsState::MusicVolume)
        .Field("ScreenShakeScale", &SettingsState::ScreenShakeScale)
        .Field("ScreenFlashScale", &SettingsState::ScreenFlashScale)
        .Field("ShowStatusBar", &SettingsState::ShowStatusBar)
        .Field("ShowFps", &SettingsState::ShowFps)
        .Field("Difficulty", &SettingsState::Difficulty)
        .Field("TouchScale", &SettingsState::TouchScale);
}

void SettingsData::Load() {
    // The exchange sets the flag and tests its old value in one step, so a Save reached from
    // within a Load returns at once.
    if (std::exchange(_isLoadingOrSaving, true)) return;
    try {
        Prefs::PrefsManager::Instance()->Load(SaveKey, _state);
    } catch (const std::exception& error) {
        Log::Warning("Settings.Load(): Failed to load settings - {0}", error.what());
    }
    _isLoadingOrSaving = false;
}

void SettingsData::Save() {
    if (std::exchange(_isLoadingOrSaving, true)) return;
    try {
        Prefs::PrefsManager::Instance()->Save(SaveKey, _state);
    } catch (const std::exception& error) {
        Log::Warning("Settings.Save(): Failed to save settings - {0}", error.what());
    }
    _isLoadingOrSaving = false;
}

void SettingsData::Reset() {
    // The empty braces build a fresh SettingsState, so the defaults are its member initialisers.
    // They are saved straight away.
    Change(_state, {});
}

std::string SettingsData::LanguageId() const {
    return _state.LanguageId.empty() ? Localization::LocalizationManager::SystemLanguageId() : _state.LanguageId;
}

void SettingsData::SetLanguageId(std::string value) {
    // The comparison uses the language in force, not the stored text. With nothing stored and a
    // system language of "en", setting "en" leaves the field empty, so it goes on following the
    // system.
    if (value != LanguageId()) Change(_state.LanguageId, std::move(value), LanguageChanged);
}

void SettingsData::SetVSyncCount(int32_t value) {
    // The display follows first, even when the settings cannot be saved.
    _state.VSyncCount = value;
    ApplyVSyncCount();
    Change(_state.VSyncCount, value);
}

void SettingsData::ApplyVSyncCount() const {
    // Only the value handed over is limited: a stored 6 gives 4 and a stored -1 gives 0, while
    // VSyncCount() still returns the stored number. Load and Reset do not call this.
    Service<GraphicsQuality>().VSyncCount = Clamp(_state.VSyncCount, 0, 4);
}

}
