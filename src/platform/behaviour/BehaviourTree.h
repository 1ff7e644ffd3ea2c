#pragma once

#include "platform/behaviour/BehaviourTask.h"
#include "platform/content/Asset.h"
#include "platform/scene/Component.h"

namespace Corvantis {

/// The tasks of a tree, and its variables with their defaults. In content:
///
///     { "Variables": { "Target": null, "Pause": 2 },
///       "Root": { "Type": "Sequence", "Children": [
///           { "Type": "Seek", "target": { "Variable": "Target" } },
///           { "Type": "Wait", "Duration": { "Variable": "Pause" } }] } }
class BehaviourTreeAsset : public Asset {
public:
    std::map<std::string, BehaviourValue, std::less<>> Variables;
    DataNode Root;

    static void Describe(TypeBuilder<BehaviourTreeAsset>& type);

private:
    void OnLoaded(const DataNode& source) override;
};

/// Runs a tree on its object, a tick each frame, from the root again whenever the object is enabled again.
class BehaviourTree : public Component {
public:
    Ref<BehaviourTreeAsset> Tree;
    /// Override the tree's defaults; paths name objects of the scene.
    std::map<std::string, BehaviourValue, std::less<>> Variables;
    bool RestartWhenComplete = false;  ///< Otherwise it stands still once the root has finished, until enabled again.

    /// When the root has succeeded or failed.
    Event<TaskStatus> Completed;

    static void Describe(TypeBuilder<BehaviourTree>& type);

    BehaviourTree();
    ~BehaviourTree() override;

    /// Null before the tree wakes, and for a name that neither the tree nor its tasks use.
    BehaviourVariable* FindVariable(std::string_view name);
    /// Ignored for a name that the tree does not know.
    void SetVariable(std::string_view name, BehaviourData value);
    template <class T>
    T GetVariable(std::string_view name) {
        BehaviourVariable* variable = FindVariable(name);
        return variable ? variable->Get<T>() : T{};
    }

    /// The first task of that type, depth first.
    template <class T>
    T* FindTask() const {
        T* found = nullptr;
        VisitTasks([&](BehaviourTask& task) { found = found ? found : dynamic_cast<T*>(&task); });
        return found;
    }

    bool IsRunning() const { return _root && _root->IsRunning(); }
    /// Ends what runs, and starts again from the root in the next tick.
    void Restart();

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void VisitTasks(FunctionRef<void(BehaviourTask&)> visit) const;

    std::map<std::string, BehaviourVariable, std::less<>> _variables;
    std::unique_ptr<BehaviourTask> _root;
    bool _completed = false;
};

}
