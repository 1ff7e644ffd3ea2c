#pragma once

#include "ui/menus/MenuViewGroup.h"

namespace Corvantis::Ui {

/// A view whose rows fly in one after another, and whose way out pulses. All of it runs in real time.
class RowMenuModel : public MenuModel {
public:
    static constexpr float AnimateInXOffset = -800;
    static constexpr float AnimateInDuration = 0.25f;
    static constexpr float AnimateDelayPerOption = 0.1f;

    Ref<Ui::MenuView> MenuView;  ///< Unset: the one on this object.
    Ref<CanvasGroup> Close;
    std::vector<Ref<CanvasGroup>> Options;

    static void Describe(TypeBuilder<RowMenuModel>& type);

protected:
    void Awake() override;
    void AnimateIn();
    virtual bool IsAnimated([[maybe_unused]] const CanvasGroup& row) const { return true; }

private:
    void AnimateOut();
    void MoveRows(bool in);
    void PulseClose();
};

/// Game time stands still while it is shown.
class OptionsMenuModel : public RowMenuModel {
    void OnEnable() override;
    void OnDisable() override { Time::SetScale(1); }
    bool IsAnimated(const CanvasGroup& row) const override;
};

}
