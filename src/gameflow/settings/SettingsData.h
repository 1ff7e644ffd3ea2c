/*
 * Holds the user's settings as a plain stored state wrapped in a class of getters, setters and
 * events. A setter hands its field to Change, which assigns, saves and then notifies, so a
 * listener that reads back through the reference it receives finds the new value. The stored state
 * stays private, and its member initialisers double as the defaults that Reset restores.
 */
#pragma once

#include "gameflow/difficulty/DifficultyLevel.h"
#include "platform/core/Event.h"
#include "ui/input/TouchScale.h"

namespace Corvantis::Settings {

/// What is stored under "Settings". The names and their order are the format.
struct SettingsState {
    // The initialisers from here down apply until a load replaces them, and again after Reset.
    int32_t Quality = 0;           ///< A Quality::Level.
    int32_t DetectedQuality = -1;  ///< Likewise.
    std::string LanguageId;        ///< Empty: the default language.
    int32_t VSyncCount = 1;
    bool Sound = true;
    float SoundVolume = 1;
    float VocalsVolume = 1;
    float MusicVolume = 1;
    float ScreenShakeScale = 1;
    float ScreenFlashScale = 1;
    bool ShowStatusBar = true;
    bool ShowFps = true;
    Difficulty::DifficultyLevel Difficulty = Difficulty::DifficultyLevel::Normal;
    Ui::TouchScale TouchScale = Ui::TouchScale::Normal;

    // A new field has to be listed there too, or it is not part of the description that goes with
    // the stored state.
    static void Describe(TypeBuilder<SettingsState>& type);
};

// Declared ahead so that the event type can name it, since the class itself holds events of that
// type.
class SettingsData;
using SettingsEventHandler = Event<SettingsData&>;

/// The user's settings. Every setter saves them all and then raises its event, even for an unchanged value.
class SettingsData {
public:
    // Load and Save must use the same key. A different one would leave earlier saved settings
    // unread.
    static constexpr const char* SaveKey = "Settings";

    SettingsEventHandler LanguageChanged;
    SettingsEventHandler SoundChanged;
    SettingsEventHandler SoundVolumeChanged;
    SettingsEventHandler MusicVolumeChanged;
    SettingsEventHandler QualityChanged;
    SettingsEventHandler DifficultyChanged;
    SettingsEventHandler TouchScaleChanged;

    /// These three raise no events.
    void Load();
    // Setters come here through Change, so a caller need not save after using one.
    void Save();
    void Reset();

    int32_t Quality() const { return _state.Quality; }
    int32_t DetectedQuality() const { return _state.DetectedQuality; }
    /// Never empty.
    std::string LanguageId() const;
    int32_t VSyncCount() const { return _state.VSyncCount; }
    bool Sound() const { return _state.Sound; }
    float MusicVolume() const { return _state.MusicVolume; }
    float SoundVolume() const { return _state.SoundVolume; }
    float VocalsVolume() const { return _state.VocalsVolume; }
    float ScreenShakeScale() const { return _state.ScreenShakeScale; }
    float ScreenFlashScale() const { return _state.ScreenFlashScale; }
    bool ShowStatusBar() const { return _state.ShowStatusBar; }
    bool ShowFps() const { return _state.ShowFps; }
    Difficulty::DifficultyLevel Difficulty() const { return _state.Difficulty; }
    Ui::TouchScale TouchScale() const { return _state.TouchScale; }

    void SetQuality(int32_t value) { Change(_state.Quality, value, QualityChanged); }
    // Without an event, a change goes unannounced, and whoever uses the value has to read it
    // again. The same goes for the vocals volume, the screen effects and the two display switches
    // below.
    void SetDetectedQuality(int32_t value) { Change(_state.DetectedQuality, value); }
    /// This one does nothing for the language that is in force.
    void SetLanguageId(std::string value);
    void SetVSyncCount(int32_t value);
    void SetSound(bool value) { Change(_state.Sound, value, SoundChanged); }
    // Volumes and scales are stored as given, with no limit applied here.
    void SetMusicVolume(float value) { Change(_state.MusicVolume, value, MusicVolumeChanged); }
    void SetSoundVolume(float value) { Change(_state.SoundVolume, value, SoundVolumeChanged); }
    void SetVocalsVolume(float value) { Change(_state.VocalsVolume, value); }
    void SetScreenShakeScale(float value) { Change(_state.ScreenShakeScale, value); }
    void SetScreenFlashScale(float value) { Change(_state.ScreenFlashScale, value); }
    void SetShowStatusBar(bool value) { Change(_state.ShowStatusBar, value); }
    void SetShowFps(bool value) { Change(_state.ShowFps, value); }
    void SetDifficulty(Difficulty::DifficultyLevel value) { Change(_state.Difficulty, value, DifficultyChanged); }
    void SetTouchScale(Ui::TouchScale value) { Change(_state.TouchScale, value, TouchScaleChanged); }

    /// Hands the stored count to the graphics, within what a display can do.
    void ApplyVSyncCount() const;

private:
    // Both parameters must agree on T, so the value has the exact type of the field. Saving comes
    // before the event, and a failed save is logged inside Save, so listeners are still told.
    // Leaving out the handler raises an empty event that reaches nobody.
    template <class T>
    void Change(T& field, T value, const SettingsEventHandler& changed = {}) {
        field = std::move(value);
        Save();
        changed.Raise(*this);
    }

    SettingsState _state;
    // True while Load or Save runs. It keeps either from starting inside the other, or inside
    // itself.
    bool _isLoadingOrSaving = false;
};

}
