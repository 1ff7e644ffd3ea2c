/*
 * Builds the tasks of a tree from content and runs them on a component. While a tree is built,
 * BuildingVariables points to its table, so that shared fields bind to variables by name as they
 * are read. The asset builds a throwaway tree on loading to find mistakes; the component builds
 * its own in Awake, then ticks the root in Update until it completes.
 */
#include "platform/behaviour/BehaviourTree.h"

#include "platform/behaviour/Composites.h"

namespace Corvantis {

namespace {

using VariableTable = std::map<std::string, BehaviourVariable, std::less<>>;

/// The variables of the tree that is being built, which the shared fields of its tasks bind to as they are read.
VariableTable* BuildingVariables = nullptr;

class Building {
public:
    // Remembers the table that was set before and puts it back at the end, also when building
    // throws.
    explicit Building(VariableTable& variables) : _previous(std::exchange(BuildingVariables, &variables)) {}
    ~Building() { BuildingVariables = _previous; }

private:
    VariableTable* _previous;
};

BehaviourVariable& VariableOf(VariableTable& variables, std::string_view name) {
    auto found = variables.find(name);
    // Creates the variable on first use. Tasks keep pointers to the entries, which stay valid
    // because a map does not move its elements when others are added.
    if (found == variables.end())
        found = variables.emplace(std::string(name), BehaviourVariable(std::string(name))).first;
    return found->second;
}

}

BehaviourVariable* Detail::FindBehaviourVariable(const DataNode& node) {
    if (!BuildingVariables) node.Fail("only the tasks of a tree share variables");
    return &VariableOf(*BuildingVariables, node.AsText());
}

class TaskBuilder {
public:
    TaskBuilder(BehaviourTree* tree, const ReadContext& context) : _tree(tree), _context(context) {}

    std::unique_ptr<BehaviourTask> Build(const DataNode& node) const {
        const std::string& name = node["Type"].AsText();
        const TypeInfo* type = FindType(name);
        std::unique_ptr<Object> object = type && type->Construct ? type->Create() : nullptr;
        std::unique_ptr<BehaviourTask> task(dynamic_cast<BehaviourTask*>(object.get()));
        if (!task) node["Type"].Fail(Format("'{0}' is not a task", name));
        // Ownership passes to task only once the cast has succeeded; before that, object still
        // deletes what was created.
        object.release();
        task->_tree = _tree;
        // Comes before the fields are read, so content overrides the defaults that it sets.
        task->OnReset();

        DataNode fields = DataNode::Record();
        for (const DataNode& member : node.Members()) {
            // These keys shape the tree and are handled here, so they are not passed on as fields.
            if (member.Key() != "Type" && member.Key() != "Children" && member.Key() != "Child")
                fields.Set(member.Key(), member);
        }
        type->ReadFields(static_cast<Object*>(task.get()), fields, _context);

        auto* composite = dynamic_cast<CompositeTask*>(task.get());
        const bool isDecorator = dynamic_cast<DecoratorTask*>(task.get()) != nullptr;
        const DataNode* children = node.Find(isDecorator ? "Child" : "Children");
        if (composite && !children) node.Fail(isDecorator ? "it needs a Child" : "it needs Children");
        if (!composite && (node.Find("Children") || node.Find("Child"))) node.Fail("only a composite has children");
        if (isDecorator) {
            composite->Add(Build(*children));
        } else if (composite) {
            for (const DataNode& child : children->Items()) composite->Add(Build(child));
        }
        return task;
    }

private:
    BehaviourTree* _tree;
    const ReadContext& _context;
};

void BehaviourTreeAsset::Describe(TypeBuilder<BehaviourTreeAsset>& type) {
    type.Field("Variables", &BehaviourTreeAsset::Variables).Field("Root", &BehaviourTreeAsset::Root);
}

void BehaviourTreeAsset::OnLoaded(const DataNode& source) {
    if (Root.IsNull()) source.Fail("a tree needs a Root");
    // Built once here, so that a mistake is reported with the file when it loads.
    VariableTable variables;
    const Building building(variables);
    // The tasks are dropped at once and have no tree, so OnReset must not use Tree() or Host().
    // The builder keeps a reference to the temporary context, which lasts just for this statement.
    TaskBuilder(nullptr, {}).Build(Root);
}

void BehaviourTree::Describe(TypeBuilder<BehaviourTree>& type) {
    type.Field("Tree", &BehaviourTree::Tree)
        .Field("Variables", &BehaviourTree::Variables)
        .Field("RestartWhenComplete", &BehaviourTree::RestartWhenComplete)
        .Property("IsRunning", &BehaviourTree::IsRunning)
        .Operation("Restart", &BehaviourTree::Restart);
}

BehaviourTree::BehaviourTree() = default;
BehaviourTree::~BehaviourTree() = default;

BehaviourVariable* BehaviourTree::FindVariable(std::string_view name) {
    const auto found = _variables.find(name);
    return found == _variables.end() ? nullptr : &found->second;
}

void BehaviourTree::SetVariable(std::string_view name, BehaviourData value) {
    if (BehaviourVariable* variable = FindVariable(name)) variable->Set(std::move(value));
}

void BehaviourTree::Restart() {
    if (_root) _root->Abort();
    // Abort does nothing to a root that has already finished, so this flag must be cleared for
    // Update to tick it again.
    _completed = false;
}

void BehaviourTree::Awake() {
    if (!Tree) return Log::Warning("{0} has no tree to run", ToString());
    // The asset's defaults are bound first and the component's values over them: with Pause 2 in
    // the asset and 5 here, it ends up as 5.
    for (const auto* values : {&Tree->Variables, &Variables}) {
        for (const auto& [name, value] : *values) VariableOf(_variables, name).Bind(Host(), value, nullptr);
    }
    {
        // Names that only tasks mention are added to _variables now, holding nothing.
        const Building building(_variables);
        _root = TaskBuilder(this, {}).Build(Tree->Root);
    }
    // Waits until the whole tree is built, so that a task can already find the others in OnAwake.
    VisitTasks([](BehaviourTask& task) { task.OnAwake(); });
}

void BehaviourTree::OnEnable() {
    _completed = false;
}

void BehaviourTree::Update() {
    if (!_root || _completed) return;
    const TaskStatus status = _root->Tick();
    if (status == TaskStatus::Running) return;
    // Set before the event is raised, so that a handler that calls Restart is not overruled.
    _completed = !RestartWhenComplete;
    Completed.Raise(status);
}

void BehaviourTree::OnDisable() {
    if (_root) _root->Abort();
}

void BehaviourTree::VisitTasks(FunctionRef<void(BehaviourTask&)> visit) const {
    const auto walk = [&](const auto& self, BehaviourTask& task) -> void {
        visit(task);
        // Parents are visited before their children, and children in order, which gives FindTask
        // its depth-first answer.
        if (const auto* composite = dynamic_cast<const CompositeTask*>(&task)) {
            for (const auto& child : composite->Children()) self(self, *child);
        }
    };
    if (_root) walk(walk, *_root);
}

}
