/*
 * Translates the difficulty setting into one of four bindable events. Start subscribes to later
 * changes and then raises the event once itself, because the current choice would otherwise go
 * unannounced until the player changed it.
 */
#include "gameflow/difficulty/DifficultyAdjuster.h"

#include "gameflow/settings/SettingsManager.h"

namespace Corvantis::Difficulty {

using Settings::SettingsManager;

void DifficultyAdjuster::Describe(TypeBuilder<DifficultyAdjuster>& type) {
    type.Field("Low", &DifficultyAdjuster::Low)
        .Field("Normal", &DifficultyAdjuster::Normal)
        .Field("High", &DifficultyAdjuster::High)
        .Field("Extreme", &DifficultyAdjuster::Extreme);
}

void DifficultyAdjuster::Start() {
    SettingsManager::Instance()->Data().DifficultyChanged.Add(this, &DifficultyAdjuster::RaiseForSetting);
    RaiseForSetting();
}

void DifficultyAdjuster::OnDisable() {
    // The check avoids asking for a manager that no longer exists, as can happen during shutdown.
    if (SettingsManager::HasInstance()) SettingsManager::Instance()->Data().DifficultyChanged.Remove(this);
}

void DifficultyAdjuster::RaiseForSetting() {
    switch (SettingsManager::Instance()->Data().Difficulty()) {
        case DifficultyLevel::Low: return Low.Raise();
        case DifficultyLevel::Normal: return Normal.Raise();
        case DifficultyLevel::High: return High.Raise();
        case DifficultyLevel::Extreme: return Extreme.Raise();
        // Without a known difficulty, nothing is raised.
        case DifficultyLevel::Unknown: return;
    }
}

}
