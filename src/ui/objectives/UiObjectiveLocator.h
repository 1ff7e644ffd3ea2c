#pragma once

#include "ui/objectives/NearestLocation.h"
#include "ui/objectives/ObjectiveWidgets.h"

namespace Corvantis {
class Image;
}

namespace Corvantis::Ui {

/// Shows an objective's icon at the edge of the screen, in the direction of its nearest location out of view.
class UiObjectiveLocator : public ObjectiveWidget {
public:
    Ref<Image> Icon;
    float CurrentLocationUpdateInterval = 1;
    Vector2 Margins{64, 64};  ///< Pixels from the screen's edges.

    static void Describe(TypeBuilder<UiObjectiveLocator>& type);

private:
    void OnDisable() override { SetObjective(nullptr); }
    void LateUpdate() override;
    void Register(Missions::Objective& objective) override;
    std::optional<Vector2> PlaceOnEdge(Vector3 location) const;

    NearestLocation _location;
};

class UiObjectiveLocators : public ObjectiveList {
    /// The locators have let go of their objectives.
    void OnDisable() override { MarkStale(); }
    Ref<ObjectiveWidget> TemplateFor(const Missions::Objective& objective) const override {
        return objective.ObjectiveLocatorPrefab;
    }
};

}
