#pragma once

#include "framework/singleton/Singleton.h"
#include "platform/core/Promise.h"

namespace Corvantis {
class Label;
}

namespace Corvantis::Ui {

/// The tray that slides in from above while a task runs, with the message of the newest.
class UiStatus : public Singleton::Singleton<UiStatus> {
public:
    Ref<SceneObject> Tray;
    Ref<Label> Message;
    Ref<SceneObject> FpsText;  ///< These two are optional, and follow the settings.
    Ref<SceneObject> VersionText;

    static void Describe(TypeBuilder<UiStatus>& type);

    static bool IsBusy() { return Instance() && Instance()->Busy(); }
    static bool IsFpsVisible();
    static bool IsVersionVisible();
    bool Busy() const { return _busy; }
    void SetBusy(bool busy);
    /// The message is a key. A task is listed only once.
    void AddTask(const PromiseBase& task, std::string message);

private:
    struct TaskEntry {
        PromiseBase Task;
        std::string Message;
    };

    void Start() override { Tray->SetActive(false); }
    void Update() override;

    bool _busy = false;
    std::vector<TaskEntry> _tasks;
};

}
