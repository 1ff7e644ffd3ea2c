#pragma once

#include "ui/menus/MenuView.h"

namespace Corvantis::Ui {

/// The views of a screen, of which one at most is shown.
class MenuViewGroup : public Component {
public:
    std::vector<Ref<MenuView>> Views;  ///< Empty: all below it, those of inner groups too.
    Ref<MenuView> Initial;
    BindableEvent<> SelectedChanged;

    static void Describe(TypeBuilder<MenuViewGroup>& type);

    Ref<MenuView> Selected() const { return _selected; }
    std::string_view SelectedName() const { return _selected ? _selected->Id() : std::string_view(); }
    /// In real seconds.
    float TimeSinceChanged() const { return std::max(0.0f, Time::RealNow() - _changeTime); }
    bool RecentlyChanged() const { return TimeSinceChanged() < 1; }

    /// These return the view that is selected afterwards. A name that no view has changes nothing.
    Ref<MenuView> SetSelected(Ref<MenuView> view);
    Ref<MenuView> SetSelectedByName(std::string_view name);
    /// Against double triggers: it does nothing within a second of the last change.
    Ref<MenuView> TrySetSelectedByName(std::string_view name);

    void SetSelectedByName(std::string name, float realDelay);
    void SelectByName(std::string_view name) { SetSelectedByName(name); }
    void AddView(Ref<MenuView> view, bool visible);

private:
    void Start() override;
    Routine SelectAfter(std::string name, float realDelay);

    Ref<MenuView> _selected;
    float _changeTime = 0;
};

/// Adds the views below it, hidden, to the group above it.
class MenuViews : public Component {
    void Start() override;
};

/// The base of a screen's logic.
class MenuModel : public Component {
public:
    /// The nearest group on or above its object.
    Ref<MenuViewGroup> Menus();

private:
    Ref<MenuViewGroup> _menus;
};

}
