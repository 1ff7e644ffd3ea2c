#pragma once

#include "gameflow/data/GameData.h"
#include "gameflow/progress/ProgressManager.h"

namespace Corvantis::Ui {
class UiObjective;
class UiObjectiveArrow;
class UiObjectiveIcon;
class UiObjectiveLocator;
}

namespace Corvantis::Missions {

/// One goal of a mission, copied from a template below it. Once complete it stays so.
class Objective : public Component {
public:
    // The templates of its widgets in the HUD.
    Ref<Ui::UiObjective> ObjectiveUiPrefab;
    Ref<Ui::UiObjectiveIcon> ObjectiveIconPrefab;
    Ref<Ui::UiObjectiveLocator> ObjectiveLocatorPrefab;
    Ref<Ui::UiObjectiveArrow> ObjectiveArrowPrefab;

    Corvantis::Data::ObjectiveData Data;  ///< Given by the mission.
    Event<Objective&> OnProgress;
    Event<Objective&> OnComplete;  ///< Comes before the OnProgress of the same change.

    static void Describe(TypeBuilder<Objective>& type);

    const std::string& Id() const { return Data.Id; }
    float Target() const { return Data.Value; }
    float Weight() const { return Data.Weight; }
    bool IsMandatory() const { return Data.Importance == Corvantis::Data::ObjectiveImportance::Mandatory; }
    bool IsOptional() const { return Data.Importance == Corvantis::Data::ObjectiveImportance::Optional; }
    bool Complete() const { return _complete; }

    const std::vector<Ref<SceneObject>>& Locations() const { return _locations; }
    void AddLocation(Ref<SceneObject> location);
    void RemoveLocation(Ref<SceneObject> location) { std::erase(_locations, location); }

    virtual bool Started() const { return ProgressFraction() > 0; }
    virtual float ProgressFraction() const { return _complete ? 1 : 0; }
    /// These two are in the current language.
    virtual std::string Name() const;
    virtual std::string CounterText() const { return {}; }

    /// Raises the target by the row's value.
    virtual void AddToData(const Corvantis::Data::ObjectiveData& data) { Data.Value += data.Value; }
    virtual void DispatchProgress() { OnProgress.Raise(*this); }
    virtual void SetComplete();

private:
    bool _complete = false;
    std::vector<Ref<SceneObject>> _locations;
};

/// Counts the progress statistic that has its id.
class ProgressObjective : public Objective {
public:
    static void Describe(TypeBuilder<ProgressObjective>& type);

    float Current() const { return _current; }
    float Remaining() const { return Target() - _current; }
    /// Clamped to 0..Target.
    void SetCurrent(float value);

    bool Started() const override { return _current > 0; }
    float ProgressFraction() const override { return Target() > 0 ? Clamp01(_current / Target()) : 0; }
    std::string Name() const override;
    std::string CounterText() const override;

private:
    void Start() override;
    void HandleProgress(Progress::ProgressAction action, std::string_view id, float value);

    float _current = 0;
};

}
