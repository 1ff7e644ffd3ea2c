#pragma once

#include "platform/scene/Component.h"

namespace Corvantis {
class CanvasGroup;
class Selectable;
}

namespace Corvantis::Ui {

/// One panel of a screen, known by its object's name. It fades in real time, and gives a pad a control to start from.
class MenuView : public Component {
public:
    Ref<SceneObject> Root;  ///< What is switched on and off. Unset: this object.
    Ref<Corvantis::Selectable> Selectable;
    Ref<Corvantis::CanvasGroup> CanvasGroup;  ///< Unset: the one on the root. Without any there are no fades.
    bool RememberSelection = false;           ///< The control that is selected when it hides becomes `Selectable`.
    bool ClearSelectionOnHide = true;
    bool IgnoreSelectionWhenPaused = false;
    float ShowDelay = 0;  ///< Before the fade in.
    float HideDelay = 0;  ///< Until the root is deactivated. The fade out plays only within this time.
    float FadeInDuration = 0;
    float FadeOutDuration = 0;
    BindableEvent<> OnShow;
    BindableEvent<> OnHide;

    static void Describe(TypeBuilder<MenuView>& type);

    const std::string& Id() const { return Host().Name(); }
    std::string ToString() const override { return Id(); }
    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }

    void Show();
    void Hide(bool instant = false);

    void Select();
    bool IsSelectIgnored() const;
    /// After half a second, and while it is visible, it takes the selection back whenever that is lost.
    void StartSelectRoutine();
    bool IsChildOfView(const SceneObject& object) const { return object.IsChildOf(Host()); }

private:
    void Awake() override;
    void FadeIn();
    Routine FadeOutAndDeactivate();
    Routine KeepSelection();

    bool _visible = false;
};

/// For co_await: ends once the view is hidden or gone.
Routine WaitForMenuHide(Ref<MenuView> view);

}
