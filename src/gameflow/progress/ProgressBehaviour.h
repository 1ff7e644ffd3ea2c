#pragma once

#include "gameflow/missions/Mission.h"
#include "gameflow/progress/ProgressManager.h"

namespace Corvantis::Progress {

/// Reports a statistic when it is activated. It can also add its share to an objective, and mark where that is.
class ProgressBehaviour : public Component {
public:
    std::string Id;
    ProgressAction Action = ProgressAction::Increment;
    float Value = 0;
    bool AddObjectiveToMission = false;  ///< Once in its life, the first time that it is enabled.
    bool AddObjectiveLocation = false;   ///< For as long as it is enabled.
    Ref<Missions::ObjectiveConfig> ObjectiveConfig;
    int32_t Score = 0;  ///< For the player, on activation.
    bool ActivateOnEnable = false;

    static void Describe(TypeBuilder<ProgressBehaviour>& type);

    static Ref<Missions::Mission> Mission();

    void Activate();
    void ActivateWithDelay(float delay) { CallLater("Activate", delay); }

private:
    void OnEnable() override;
    void OnDisable() override;

    bool _objectiveDataAdded = false;
};

}
