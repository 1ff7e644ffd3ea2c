#pragma once

#include "ui/menus/OptionsMenuModel.h"

namespace Corvantis {
class Label;
}

namespace Corvantis::Ui {

/// Pauses the round while it is shown. Once a way out has been taken, its controls do nothing more.
class PausedHudModel : public RowMenuModel {
public:
    Ref<Label> TitleText;

    static void Describe(TypeBuilder<PausedHudModel>& type);

    void Resume();
    /// To the map.
    void Exit();
    void Restart();
    void ExitWithConfirm() { Confirm("DialogConfirmExit", &PausedHudModel::Exit); }
    void RestartWithConfirm() { Confirm("DialogConfirmRestart", &PausedHudModel::Restart); }
    /// Explains why the difficulty cannot be changed.
    void DifficultyLocked();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Confirm(const std::string& key, void (PausedHudModel::*action)());
    Routine ResumeRoutine();
    Routine ExitRoutine();

    bool _busy = false;
};

}
