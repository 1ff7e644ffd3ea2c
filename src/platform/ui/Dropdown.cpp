/*
 * Runs a drop-down list: Open builds it from the two templates, and Choose closes it and sets the
 * value. Pointer and keys share one highlighted index, which a press picks while the list is open.
 * Whether the list is open depends on _list alone, which Close empties at once.
 */
#include "platform/ui/Dropdown.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/LinearLayout.h"

namespace Corvantis {

void Dropdown::Describe(TypeBuilder<Dropdown>& type) {
    type.Base<Selectable>()
        .Field("Options", &Dropdown::Options)
        .Field("Value", &Dropdown::_value)
        .Field("Caption", &Dropdown::Caption)
        .Field("ListTemplate", &Dropdown::ListTemplate)
        .Field("ItemTemplate", &Dropdown::ItemTemplate)
        .Field("ValueChanged", &Dropdown::ValueChanged)
        .Property("IsOpen", &Dropdown::IsOpen)
        .Operation("SetValue", &Dropdown::SetValue);
}

int32_t Dropdown::NearestOption(int32_t index) const {
    // Without options the upper bound is -1, and taking the maximum last turns that into 0.
    // Callers must therefore still check for an empty list before using the index.
    return std::max(std::min(index, static_cast<int32_t>(Options.size()) - 1), 0);
}

void Dropdown::SetValue(int32_t index) {
    index = NearestOption(index);
    if (std::exchange(_value, index) != index) ValueChanged.Raise(index);
}

void Dropdown::Open() {
    if (IsOpen() || Options.empty() || !ListTemplate || !ItemTemplate) return;
    // Selected first, since losing the selection is what closes the list.
    Select();
    _list = Instantiate(*ListTemplate, Host());
    _list->SetName(std::string(ListName));
    for (int32_t index = 0; index < std::ssize(Options); ++index) AddItem(index);
    _highlighted = NearestOption(_value);
    KeepListOnScreen();
}

void Dropdown::AddItem(int32_t index) {
    SceneObject& item = Instantiate(*ItemTemplate, _list);
    item.SetName(Options[index]);
    item.GetComponentInChildren<Label>()->SetText(Options[index]);
    _items.push_back(item.GetComponent<Button>());
    _items.back()->Clicked.Add(this, [this, index] { Choose(index); });
    // Hovering only moves the highlight, so the keys carry on from the item last pointed at.
    _items.back()->PointerEntered.Add(this, [this, index] { _highlighted = index; });
}

void Dropdown::KeepListOnScreen() {
    // The canvas lays out just once a frame, so the column is arranged now, before it is measured.
    if (const auto column = _list->GetComponent<LinearLayout>()) column->Arrange();
    RectTransform& list = RectTransform::Of(*_list);
    // Height 0 is the bottom edge of the screen, so a list that stays above it needs no flipping.
    if (list.LocalToScreen(list.LocalRect().Min).y >= 0) return;
    const Vector2 position = list.AnchoredPosition();
    // Flips the list about its parent's middle: anchors at 0, a pivot of 1 and an offset of -4
    // become 1, 0 and 4, which puts it above.
    const auto mirrored = [](Vector2 fraction) { return Vector2(fraction.x, 1 - fraction.y); };
    list.SetAnchorMin(mirrored(list.AnchorMin()));
    list.SetAnchorMax(mirrored(list.AnchorMax()));
    list.SetPivot(mirrored(list.Pivot()));
    list.SetAnchoredPosition({position.x, -position.y});
}

void Dropdown::Close() {
    // Emptied before the object goes, so IsOpen is false immediately and closing again does
    // nothing.
    if (const auto list = std::exchange(_list, nullptr)) Destroy(list);
    _items.clear();
}

void Dropdown::Choose(int32_t index) {
    // Closes first, so listeners to ValueChanged find the list shut and may open it anew.
    Close();
    SetValue(index);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void Dropdown::OnPress() {
    IsOpen() ? Choose(_highlighted) : Open();
}

void Dropdown::OnMove(MoveDirection direction) {
    if (!IsOpen()) return Selectable::OnMove(direction);
    // Up is positive but indices grow downwards, hence the minus. The highlight stops at either
    // end, and sideways moves leave it alone.
    _highlighted = NearestOption(_highlighted - RoundToInt(MoveVector(direction).y));
}

void Dropdown::Show() {
    Selectable::Show();
    if (Caption && !Options.empty()) Caption->SetText(Options[NearestOption(_value)]);
    // There are no items while the list is closed, so only the caption is refreshed then.
    for (int32_t index = 0; index < std::ssize(_items); ++index) {
        if (const auto mark = _items[index]->Host().Find("Highlight")) mark->SetActive(index == _highlighted);
    }
}

}
