#pragma once

#include "ui/menus/MenuViewGroup.h"

namespace Corvantis::Gameplay {
class GameplayRound;
}

namespace Corvantis::Ui {

/// Keeps the view of a level's HUD in step with the round. The views are named after its states, and "Paused".
class HudModel : public MenuModel {
public:
    static constexpr float PauseCooldown = 1.1f;  ///< Real seconds.
    static constexpr std::string_view PausedView = "Paused";

    static void Describe(TypeBuilder<HudModel>& type);

    bool Paused() { return Menus()->SelectedName() == PausedView; }
    /// Only opens the pause view, which does the pausing and has its own way out.
    void TogglePaused();

private:
    void Start() override;
    void Update() override;
    void SelectUnlessPaused(std::string_view view);

    Ref<Gameplay::GameplayRound> _round;
    float _nextPauseTime = 0;
};

class StartingHudModel : public Component {
public:
    Ref<SceneObject> PlayingEffectPrefab;  ///< Spawned when play begins.

    static void Describe(TypeBuilder<StartingHudModel>& type);

private:
    void Start() override;
};

}
