/*
 * Being enabled, a trigger or reported progress leads to Show, which goes through the optional
 * delay to TryShow. TryShow and TryClose are where _item changes, and they leave making and
 * removing the item to the derived class. The events are raised after the change, so listeners
 * already see the new state.
 */
#include "ui/showers/UiShower.h"

#include "platform/physics/Collider.h"

namespace Corvantis::Ui {

using Progress::ProgressAction;

void ShowerBase::Describe(TypeBuilder<ShowerBase>& type) {
    type.Field("ShowOnce", &ShowerBase::ShowOnce)
        .Field("ShowOnEnable", &ShowerBase::ShowOnEnable)
        .Field("ShowOnTrigger", &ShowerBase::ShowOnTrigger)
        .Field("ShowOnTriggerMask", &ShowerBase::ShowOnTriggerMask)
        .Field("ShowOnProgress", &ShowerBase::ShowOnProgress)
        .Field("ShowOnProgressId", &ShowerBase::ShowOnProgressId)
        .Field("ShowOnProgressValue", &ShowerBase::ShowOnProgressValue)
        .Field("ShowDelay", &ShowerBase::ShowDelay)
        .Field("CloseOnComplete", &ShowerBase::CloseOnComplete)
        .Field("CloseOnCompleteDelay", &ShowerBase::CloseOnCompleteDelay)
        .Field("CloseOnDisable", &ShowerBase::CloseOnDisable)
        .Field("CloseOnProgress", &ShowerBase::CloseOnProgress)
        .Field("CloseOnProgressId", &ShowerBase::CloseOnProgressId)
        .Field("CloseOnProgressValue", &ShowerBase::CloseOnProgressValue)
        .Field("OnShow", &ShowerBase::OnShow)
        .Field("OnClosed", &ShowerBase::OnClosed)
        .Property("IsShowing", &ShowerBase::IsShowing)
        .Operation("Show", &ShowerBase::Show)
        .Operation("ShowWithDelay", &ShowerBase::ShowWithDelay)
        .Operation("TryShow", &ShowerBase::TryShow)
        .Operation("Close", &ShowerBase::Close);
}

void ShowerBase::OnEnable() {
    if (ShowOnEnable) Show();
    if ((ShowOnProgress && !ShowOnProgressId.empty()) || (CloseOnProgress && !CloseOnProgressId.empty())) {
        // The manager is kept so that OnDisable unsubscribes from the same one.
        _progress = Progress::ProgressManager::Instance();
        if (_progress) _progress->OnProgress.Add(this, &ShowerBase::HandleProgress);
    }
}

void ShowerBase::OnDisable() {
    if (_progress) _progress->OnProgress.Remove(this);
    if (CloseOnDisable) Close();
}

void ShowerBase::OnTriggerEnter(Collider& other) {
    if (ShowOnTrigger && ShowOnTriggerMask.Contains(other.Host().Layer())) Show();
}

// Increments add up, while other reports raise the total to their value if it is higher. With a
// goal of 3, two increments of 1 give 2, and a reported 3 then reaches it. The id is compared
// first because count changes the total.
void ShowerBase::HandleProgress(ProgressAction action, std::string_view id, float value) {
    const auto count = [&](float& total) {
        return total = action == ProgressAction::Increment ? total + value : std::max(total, value);
    };
    if (ShowOnProgress && id == ShowOnProgressId && count(_showProgress) >= ShowOnProgressValue) Show();
    if (CloseOnProgress && id == CloseOnProgressId && count(_closeProgress) >= CloseOnProgressValue) Close();
}

void ShowerBase::ShowWithDelay(float delay) {
    if (IsShowing()) return;
    if (delay <= 0) {
        TryShow();
    } else {
        // TryShow checks again when the time comes, as an item may have appeared meanwhile.
        CallLater("TryShow", delay);
    }
}

bool ShowerBase::TryShow() {
    if (IsShowing() || (ShowOnce && _hasShown)) return false;
    _item = ShowItem();
    // An attempt that yields no item does not use up ShowOnce.
    _hasShown = IsShowing();
    if (_hasShown) OnShow.Raise();
    return true;
}

bool ShowerBase::TryClose() {
    // If CloseItem refuses, the item is kept and OnClosed stays silent.
    if (!IsShowing() || !CloseItem()) return false;
    _item = nullptr;
    OnClosed.Raise();
    return true;
}

}
