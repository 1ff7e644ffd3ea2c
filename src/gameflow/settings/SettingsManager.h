#pragma once

#include "framework/singleton/Singleton.h"
#include "gameflow/settings/SettingsData.h"

namespace Corvantis::Settings {

class SettingsManager : public Singleton::PersistentSingleton<SettingsManager> {
public:
    static void Describe(TypeBuilder<SettingsManager>& type);

    SettingsData& Data();

    /// Reads the stored values over the current ones.
    void Load();
    void Revert() { Load(); }
    void ResetToDefault() { Data().Reset(); }

private:
    void Awake() override;

    std::optional<SettingsData> _data;
};

/// Development switches, fixed at the values that the game ships with.
namespace EditorSettings {

inline constexpr bool ShowDebugLines = false;
inline constexpr bool SkipBriefing = false;
inline constexpr bool TouchControls = false;
inline constexpr bool ShowPollution = true;

}

}
