#pragma once

#include "platform/ui/Controls.h"

namespace Corvantis {

class Label;

/// Picks one of a few texts from a list that opens below it, or above if there is no room. It keeps the selection
/// while the list is open, and closes the list on losing it.
class Dropdown : public Pressable {
public:
    /// The open list is a child by this name. It stays until the end of the frame in which it is closed.
    static constexpr std::string_view ListName = "Dropdown List";

    std::vector<std::string> Options;
    Ref<Label> Caption;
    Ref<SceneObject> ListTemplate;  ///< A column on a canvas of its own, so that it is drawn over its neighbours.
    Ref<SceneObject> ItemTemplate;  ///< A button without navigation, with a label and a child "Highlight".
    BindableEvent<int32_t> ValueChanged;

    static void Describe(TypeBuilder<Dropdown>& type);

    /// An index into Options.
    int32_t Value() const { return _value; }
    void SetValue(int32_t index);

    bool IsOpen() const { return static_cast<bool>(_list); }
    void Open();
    void Close();

private:
    void OnDisable() override;
    void OnPress() override;
    void OnMove(MoveDirection direction) override;
    void OnCancel() override { Close(); }
    void OnDeselect() override { Close(); }
    void Show() override;

    void AddItem(int32_t index);
    void KeepListOnScreen();
    void Choose(int32_t index);
    int32_t NearestOption(int32_t index) const;

    int32_t _value = 0;
    int32_t _highlighted = 0;
    Ref<SceneObject> _list;
    std::vector<Ref<Button>> _items;
};

}
