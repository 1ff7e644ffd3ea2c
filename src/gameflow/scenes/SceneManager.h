#pragma once

#include "gameflow/game/Game.h"

namespace Corvantis::Scenes {

/// Owns every change of scene: it shows the loading screen, quietens the sound, and loads in the background.
///
/// Each request gives a promise of the scene's id. While a load is pending, any request gets that load's promise. A
/// scene that is missing or broken rejects it, and the current scene carries on.
class SceneManager : public Singleton::PersistentSingleton<SceneManager> {
public:
    static constexpr const char* Intro = "Intro";
    static constexpr const char* Home = "Home";
    static constexpr const char* DefaultLoadingMessage = "DefaultLoadingMessage";

    float LoadingDelay = 0;                              ///< Real seconds more to wait once the next scene is active.
    std::string LoadingMessage = DefaultLoadingMessage;  ///< A key.
    std::string LoadingSceneId;                          ///< Empty while idle.

    static void Describe(TypeBuilder<SceneManager>& type);

    bool Loading() const { return _load.has_value(); }
    const std::optional<Promise<std::string>>& LoadingTcs() const { return _load; }
    /// Real seconds that the last load took, or has taken so far.
    float LoadingDuration() const { return (Loading() ? Time::RealNow() : _loadEnd) - _loadStart; }
    bool IsLoadingMenu() const { return LoadingSceneId == Home; }

    static const std::string& CurrentSceneId();
    /// Empty when the campaign has no region.
    static const std::string& CurrentRegionSceneId();
    static bool IsIntro() { return CurrentSceneId() == Intro; }
    static bool IsMenu() { return CurrentSceneId() == Home; }
    static bool IsInRegionMap() { return CurrentSceneId() == CurrentRegionSceneId(); }
    static bool IsInGame();

    Promise<std::string> LoadScene(std::string id);
    Promise<std::string> Load(std::string id) { return LoadScene(std::move(id)); }
    Promise<std::string> LoadHome() { return LoadScene(Home); }
    Promise<std::string> LoadRegionMap() { return LoadScene(CurrentRegionSceneId()); }
    Promise<std::string> LoadRegion(const Data::RegionData& region) { return LoadScene(region.SceneId); }
    Promise<std::string> LoadRegion(const Game::Region& region) { return LoadRegion(*region.Data); }
    Promise<std::string> LoadLevel(const Data::LevelData& level) { return LoadScene(level.SceneId()); }
    Promise<std::string> LoadLevel(const Game::Level& level) { return LoadLevel(*level.Data); }
    /// Throws for an id that is not in the campaign.
    Promise<std::string> LoadLevelById(std::string_view id);
    Promise<std::string> Reload() { return LoadScene(CurrentSceneId()); }

    static float GetAudioFadeInDurationForScene(std::string_view id) { return id == Home ? 0.5f : 2; }

private:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;

    Routine LoadSceneRoutine(std::string id);
    void LoadComplete(const std::string& id);
    void LoadFailed(const std::string& reason);
    void EndLoad();

    std::optional<Promise<std::string>> _load;
    float _loadStart = 0;
    float _loadEnd = 0;
};

}
