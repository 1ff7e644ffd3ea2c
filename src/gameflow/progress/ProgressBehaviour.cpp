/*
 * Links a component to the current round's mission and to the progress statistics. Enabling adds
 * the objective's data and location, and disabling takes the location away again. Activate reports
 * the statistic and the score, whether it is called directly, from OnEnable or by name after a
 * delay.
 */
#include "gameflow/progress/ProgressBehaviour.h"

#include "characters/players/Player.h"
#include "gameflow/gameplay/GameplayManager.h"

namespace Corvantis::Progress {

using Gameplay::GameplayManager;

void ProgressBehaviour::Describe(TypeBuilder<ProgressBehaviour>& type) {
    type.Field("Id", &ProgressBehaviour::Id)
        .Field("Action", &ProgressBehaviour::Action)
        .Field("Value", &ProgressBehaviour::Value)
        .Field("AddObjectiveToMission", &ProgressBehaviour::AddObjectiveToMission)
        .Field("AddObjectiveLocation", &ProgressBehaviour::AddObjectiveLocation)
        .Field("ObjectiveConfig", &ProgressBehaviour::ObjectiveConfig)
        .Field("Score", &ProgressBehaviour::Score)
        .Field("ActivateOnEnable", &ProgressBehaviour::ActivateOnEnable)
        .Operation("Activate", &ProgressBehaviour::Activate)
        .Operation("ActivateWithDelay", &ProgressBehaviour::ActivateWithDelay);
}

// Null without a round as well as in a round without a mission, so callers test the result.
Ref<Missions::Mission> ProgressBehaviour::Mission() {
    const Ref<Gameplay::GameplayRound> round = GameplayManager::CurrentRound();
    return round ? round->Mission : nullptr;
}

void ProgressBehaviour::OnEnable() {
    if (ObjectiveConfig && Mission()) {
        // The flag is set only once a mission is there, so being enabled without one does not use
        // up the single addition.
        if (AddObjectiveToMission && !std::exchange(_objectiveDataAdded, true)) {
            Mission()->AddObjectiveData(ObjectiveConfig->Data);
        }
        if (AddObjectiveLocation) Mission()->AddObjectiveLocation(ObjectiveConfig->Data, Host());
    }
    if (ActivateOnEnable) Activate();
}

void ProgressBehaviour::OnDisable() {
    // HasInstance comes before Mission, which asks the manager for its round.
    if (AddObjectiveLocation && ObjectiveConfig && GameplayManager::HasInstance() && Mission()) {
        Mission()->RemoveObjectiveLocation(ObjectiveConfig->Data, Host());
    }
}

// The two parts are independent: with an empty Id the score still counts, and a Score of 0 or less
// adds nothing.
void ProgressBehaviour::Activate() {
    if (ProgressManager::Instance() && !Id.empty()) ProgressManager::Instance()->Progress(Action, Id, Value);
    if (Score > 0) Gameplay::GameplayRound::Player()->AddScore(Score);
}

}
