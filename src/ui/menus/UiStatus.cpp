/*
 * Runs a status tray from a list of tasks, and shows or hides the frame rate and version texts by
 * the settings. Each update drops the tasks that have ended, and SetBusy slides the tray when the
 * list becomes empty or stops being so.
 */
#include "ui/menus/UiStatus.h"

#include "gameflow/localization/Localizations.h"
#include "gameflow/scenes/SceneManager.h"
#include "gameflow/settings/SettingsManager.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"

namespace Corvantis::Ui {
namespace {

constexpr float HiddenTrayHeight = 60;

}

void UiStatus::Describe(TypeBuilder<UiStatus>& type) {
    type.Field("Tray", &UiStatus::Tray)
        .Field("Message", &UiStatus::Message)
        .Field("FpsText", &UiStatus::FpsText)
        .Field("VersionText", &UiStatus::VersionText)
        .Property("Busy", &UiStatus::Busy);
}

bool UiStatus::IsFpsVisible() {
    return IsVersionVisible() && Settings::SettingsManager::Instance()->Data().ShowFps();
}

bool UiStatus::IsVersionVisible() {
    return Settings::SettingsManager::Instance()->Data().ShowStatusBar();
}

void UiStatus::AddTask(const PromiseBase& task, std::string message) {
    // A task that is already listed keeps its first message.
    if (std::ranges::count(_tasks, task, &TaskEntry::Task) == 0) _tasks.push_back({task, std::move(message)});
}

void UiStatus::Update() {
    if (FpsText) FpsText->SetActive(IsFpsVisible());
    if (VersionText) VersionText->SetActive(IsVersionVisible());
    // While a scene loads, the list and the tray stay as they are.
    if (Scenes::SceneManager::Instance()->Loading()) return;

    // Must come before the message is read, so that the last entry is a task still running.
    std::erase_if(_tasks, [](const TaskEntry& entry) { return !entry.Task.IsRunning(); });
    SetBusy(!_tasks.empty());
    if (_busy) Localization::Localizations::SetTextLower(Message, _tasks.back().Message);
}

void UiStatus::SetBusy(bool busy) {
    // Only a real change gets past this, so the calls from Update do not restart the slide.
    if (std::exchange(_busy, busy) == busy) return;
    if (busy) Tray->SetActive(true);
    Tweens::Kill(Tray);
    Tweens::LocalMoveY(*Tray, busy ? 0 : HiddenTrayHeight, 0.25f).SetRealtime().OnComplete(this, [this] {
        // The tray stays active until it has slid out, and is switched off only then.
        Tray->SetActive(_busy);
    });
}

}
