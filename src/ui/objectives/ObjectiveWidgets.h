#pragma once

#include "gameflow/missions/Mission.h"

namespace Corvantis::Ui {

/// Something in the HUD that shows one objective.
class ObjectiveWidget : public Component {
public:
    Ref<Missions::Objective> Objective() const { return _objective; }
    void SetObjective(Ref<Missions::Objective> objective);

protected:
    /// Listeners that this adds with the widget as their owner are removed with the objective.
    virtual void Register(Missions::Objective& objective) = 0;

private:
    Ref<Missions::Objective> _objective;
};

/// Keeps one widget for each objective of a mission, copied from the objective's own template.
class ObjectiveList : public Component {
public:
    Ref<SceneObject> ObjectiveRoot;  ///< The widgets go below it. Unset: this object.

    static void Describe(TypeBuilder<ObjectiveList>& type);

    Ref<Missions::Mission> Mission() const { return _mission; }
    void SetMission(Ref<Missions::Mission> mission);

protected:
    void OnEnable() override;

    /// None for an objective that this list does not show.
    virtual Ref<ObjectiveWidget> TemplateFor(const Missions::Objective& objective) const = 0;
    /// The widgets are made anew when the list is next enabled.
    void MarkStale() { _isStale = true; }

private:
    void Rebuild();

    Ref<Missions::Mission> _mission;
    bool _isStale = false;
};

}
