/*
 * Switches between the views of a screen by hiding the selected one, showing the next and raising
 * an event. Start hides the views and then selects the initial one, and later changes by name,
 * with or without a delay, end up in SetSelected too. MenuViews hands further views to the group
 * above it, and MenuModel gives a screen's logic access to that group.
 */
#include "ui/menus/MenuViewGroup.h"

namespace Corvantis::Ui {

void MenuViewGroup::Describe(TypeBuilder<MenuViewGroup>& type) {
    type.Field("Views", &MenuViewGroup::Views)
        .Field("Initial", &MenuViewGroup::Initial)
        .Field("SelectedChanged", &MenuViewGroup::SelectedChanged)
        .Property("SelectedName", &MenuViewGroup::SelectedName)
        .Operation("SetSelected", &MenuViewGroup::SetSelected)
        .Operation("SelectByName", &MenuViewGroup::SelectByName)
        .Operation("TrySetSelectedByName", &MenuViewGroup::TrySetSelectedByName);
}

void MenuViewGroup::Start() {
    if (Views.empty()) Views = Host().GetComponentsInChildren<MenuView>(Search::IncludeInactive);
    for (const Ref<MenuView> view : Views) {
        if (view == Initial) continue;
        view->Hide(true);
        view->Host().SetActive(false);
    }
    if (!Initial) return;
    // This counts as a change, so TrySetSelectedByName does nothing for the first second
    // afterwards.
    SetSelected(Initial);
    Initial->StartSelectRoutine();
}

Ref<MenuView> MenuViewGroup::SetSelected(Ref<MenuView> view) {
    // Selecting the same view again raises no event and does not restart the one-second guard.
    if (view == _selected) return _selected;
    if (_selected) _selected->Hide(false);
    // Stored before Show and the event, so that whatever they call already sees the new selection
    // and its time.
    _selected = view;
    _changeTime = Time::RealNow();
    if (view) view->Show();
    SelectedChanged.Raise();
    return _selected;
}

Ref<MenuView> MenuViewGroup::SetSelectedByName(std::string_view name) {
    // Unset entries are skipped, and of two views with one name the first wins.
    const auto found = std::ranges::find_if(Views, [&](Ref<MenuView> view) { return view && view->Id() == name; });
    return found == Views.end() ? _selected : SetSelected(*found);
}

Ref<MenuView> MenuViewGroup::TrySetSelectedByName(std::string_view name) {
    // After a change at 10.0 a call at 10.6 is dropped, and one at 11.0 goes through.
    return RecentlyChanged() ? _selected : SetSelectedByName(name);
}

void MenuViewGroup::SetSelectedByName(std::string name, float realDelay) {
    StartRoutine(SelectAfter(std::move(name), realDelay));
}

// The name is taken by value because the routine outlives the caller's string. After the wait it
// selects without the one-second guard.
Routine MenuViewGroup::SelectAfter(std::string name, float realDelay) {
    co_await RealSeconds(realDelay);
    SetSelectedByName(name);
}

void MenuViewGroup::AddView(Ref<MenuView> view, bool visible) {
    if (!view || std::ranges::count(Views, view) > 0) return;
    Views.push_back(view);
    view->Host().SetActive(visible);
    // One that woke as visible would otherwise ignore every later Show.
    if (!visible) view->SetVisible(false);
}

void MenuViews::Start() {
    const Ref<MenuViewGroup> group = GetComponentInParent<MenuViewGroup>();
    if (!group) return;
    for (const auto view : Host().GetComponentsInChildren<MenuView>(Search::IncludeInactive))
        group->AddView(view, false);
}

Ref<MenuViewGroup> MenuModel::Menus() {
    // Only a group that was found is kept. Without one, the next call searches again.
    if (!_menus) _menus = GetComponentInParent<MenuViewGroup>(Search::IncludeInactive);
    return _menus;
}

}
