/*
 * Ties widgets to objectives and rebuilds a list of them when its mission changes or reports new
 * objectives. SetObjective moves a widget's listeners from the old objective to the new one.
 */
#include "ui/objectives/ObjectiveWidgets.h"

#include "framework/extensions/ObjectExtensions.h"
#include "framework/pools/ObjectUtil.h"

namespace Corvantis::Ui {

void ObjectiveWidget::SetObjective(Ref<Missions::Objective> objective) {
    if (objective == _objective) return;
    if (_objective) {
        _objective->OnProgress.Remove(this);
        _objective->OnComplete.Remove(this);
    }
    _objective = objective;
    if (_objective) Register(*_objective);
}

void ObjectiveList::Describe(TypeBuilder<ObjectiveList>& type) {
    type.Field("ObjectiveRoot", &ObjectiveList::ObjectiveRoot);
}

void ObjectiveList::OnEnable() {
    if (_isStale) Rebuild();
}

void ObjectiveList::SetMission(Ref<Missions::Mission> mission) {
    if (mission == _mission) return;
    if (_mission) _mission->OnObjectivesChanged.Remove(this);
    _mission = mission;
    if (!_mission) return;
    _mission->OnObjectivesChanged.Add(this, &ObjectiveList::Rebuild);
    Rebuild();
}

void ObjectiveList::Rebuild() {
    // A list that is switched off only notes that it is stale, and OnEnable catches up.
    _isStale = !Host().ActiveSelf();
    if (_isStale || !_mission) return;
    if (!ObjectiveRoot) ObjectiveRoot = Host();

    for (const Ref<SceneObject> child : ObjectiveRoot->Children()) {
        const Ref<ObjectiveWidget> widget = child->GetComponent<ObjectiveWidget>();
        // Children without a widget, such as a heading, stay.
        if (!widget) continue;
        // Takes the listeners off the objective before the object is given up.
        widget->SetObjective(nullptr);
        GameObjectExtensions::Cleanup(child);
    }
    for (const Ref<Missions::Objective> objective : _mission->Objectives()) {
        const Ref<ObjectiveWidget> widget = Objects::ObjectUtil::Instantiate(TemplateFor(*objective), ObjectiveRoot);
        // An objective without a template gets no line.
        if (widget) widget->SetObjective(objective);
    }
}

}
