#pragma once

#include "gameflow/progress/ProgressManager.h"

namespace Corvantis::Ui {

/// Decides when to put one item on screen and when to take it away. What the item is, is up to a UiShower.
class ShowerBase : public Component {
public:
    bool ShowOnce = true;
    bool ShowOnEnable = false;
    bool ShowOnTrigger = false;
    LayerMask ShowOnTriggerMask;
    bool ShowOnProgress = false;
    std::string ShowOnProgressId;
    float ShowOnProgressValue = 1;
    float ShowDelay = 0;           ///< Seconds of game time.
    bool CloseOnComplete = false;  ///< This and its delay are handed to items that speak.
    float CloseOnCompleteDelay = 0;
    bool CloseOnDisable = false;
    bool CloseOnProgress = false;
    std::string CloseOnProgressId;
    float CloseOnProgressValue = 1;
    BindableEvent<> OnShow;
    BindableEvent<> OnClosed;

    static void Describe(TypeBuilder<ShowerBase>& type);

    bool IsShowing() const { return static_cast<bool>(_item); }
    bool IsClosed() const { return !IsShowing(); }

    void Show() { ShowWithDelay(ShowDelay); }
    void ShowWithDelay(float delay);
    /// True when it was allowed to try, even if no item came of it.
    bool TryShow();
    void Close() { TryClose(); }
    bool TryClose();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    Ref<Component> ShownItem() const { return _item; }

private:
    virtual Ref<Component> ShowItem() = 0;
    virtual bool CloseItem() = 0;
    void HandleProgress(Progress::ProgressAction action, std::string_view id, float value);

    Ref<Component> _item;
    Ref<Progress::ProgressManager> _progress;
    bool _hasShown = false;
    float _showProgress = 0;
    float _closeProgress = 0;
};

template <class Item>
class UiShower : public ShowerBase {
public:
    Ref<Item> Showing() const { return ShownItem().template As<Item>(); }

protected:
    /// None when nothing could be shown.
    virtual Ref<Item> ShowImpl() = 0;
    virtual bool CloseImpl(Item& item) = 0;

private:
    Ref<Component> ShowItem() final { return ShowImpl(); }
    bool CloseItem() final { return CloseImpl(*Showing()); }
};

}
