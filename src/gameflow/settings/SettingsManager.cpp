/*
 * Gives the game one SettingsData, created and read on first need, whether that comes from Awake
 * or from an earlier call to Data.
 */
#include "gameflow/settings/SettingsManager.h"

namespace Corvantis::Settings {

void SettingsManager::Describe(TypeBuilder<SettingsManager>& type) {
    // The properties offer only a getter, and each goes through Data(), so reading one can trigger
    // the first load.
    type.Property("LanguageId", [](SettingsManager& self) { return self.Data().LanguageId(); })
        .Property("Sound", [](SettingsManager& self) { return self.Data().Sound(); })
        .Property("SoundVolume", [](SettingsManager& self) { return self.Data().SoundVolume(); })
        .Property("MusicVolume", [](SettingsManager& self) { return self.Data().MusicVolume(); })
        .Property("Difficulty", [](SettingsManager& self) { return self.Data().Difficulty(); })
        .Property("TouchScale", [](SettingsManager& self) { return self.Data().TouchScale(); })
        .Operation("Revert", &SettingsManager::Revert)
        .Operation("ResetToDefault", &SettingsManager::ResetToDefault);
}

void SettingsManager::Awake() {
    CreatedOnDemand::Awake();
    Load();
}

SettingsData& SettingsManager::Data() {
    if (!_data) Load();
    return *_data;
}

void SettingsManager::Load() {
    // Created once and then reused, so that a later Revert keeps the same object, with its event
    // listeners and any references to it.
    if (!_data) _data.emplace();
    _data->Load();
}

}
