#pragma once

#include "gameflow/game/Game.h"
#include "gameflow/prefs/PrefsManager.h"
#include "gameflow/settings/SettingsManager.h"
#include "support/SceneTest.h"

namespace Corvantis {

/// A small campaign in the place of the game's: A, the optional Side, the timed B, and Stray, which is in no region.
class CampaignTest : public SceneTest {
protected:
    CampaignTest() { AddCampaign(); }

    static void AddCampaign() {
        AddFile("GameData.json", R"({ "Levels": ["A", "Side", "B", "Stray"], "Regions": ["Isle"], "Difficulty": [
            { "Level": "Normal", "StartingLives": 3, "MaxLives": 5 }, { "Level": "High", "StartingLives": 1 }] })");
        AddFile("Isle.json", R"({ "Id": "Isle", "SceneId": "Map", "Levels": ["A", "Side", "B"] })");
        AddFile("A.json", R"({ "Id": "A", "TargetScore": 10, "TargetScoreMultiplier": 1.25,
            "Objectives": [{ "Id": "Wells", "Value": 2, "Weight": 3, "Display": "Multiple" }] })");
        AddFile("Side.json", R"({ "Id": "Side", "Optional": true })");
        AddFile("B.json", R"({ "Id": "B", "TimeLimit": 10, "Objectives": [{ "Id": "Wells", "Value": 1 }] })");
        AddFile("Stray.json", R"({ "Id": "Stray" })");
    }

    static Game::Game& Campaign() { return Game::GameManager::Instance()->Game(); }
    static Game::Level& Level(std::string_view id) { return *Campaign().TryGetLevel(id); }
    static Settings::SettingsData& UserSettings() { return Settings::SettingsManager::Instance()->Data(); }
    static std::string Stored(const std::string& key) {
        return Prefs::PrefsManager::Instance()->Load(key, std::string());
    }

    /// Starts another run that finds this text under the key.
    void RestartWith(const std::string& key, const std::string& text) {
        Prefs::PrefsManager::Instance()->Save(key, text);
        Restart();
        AddCampaign();
    }
};

}
