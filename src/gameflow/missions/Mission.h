#pragma once

#include "gameflow/missions/Objective.h"

namespace Corvantis::Game {
class Level;
}

namespace Corvantis::Gameplay {
class GameplayRound;
}

namespace Corvantis::Missions {

/// An objective's row as an asset, for the scene objects that contribute to it.
class ObjectiveConfig : public Asset {
public:
    Corvantis::Data::ObjectiveData Data;

    static void Describe(TypeBuilder<ObjectiveConfig>& type);
};

struct ObjectivePrefabMapping {
    Data::ObjectiveType Type = Data::ObjectiveType::Progress;
    Ref<Objective> Prefab;

    static void Describe(TypeBuilder<ObjectivePrefabMapping>& type);
};

/// The objectives of a round: those that scene objects add, the level's own, and its target score. It is complete once
/// every mandatory one is.
class Mission : public Component {
public:
    std::vector<ObjectivePrefabMapping> ObjectiveTypes;
    Ref<ObjectiveConfig> ScoringConfig;  ///< The row for the target score, whose value is replaced.

    Event<Mission&, Objective&> OnProgress;
    Event<Mission&> OnComplete;
    Event<Mission&> OnObjectivesChanged;  ///< Held back until somebody listens.

    static void Describe(TypeBuilder<Mission>& type);

    static Ref<Gameplay::GameplayRound> Round();
    static Ref<Game::Level> Level();

    const std::vector<Ref<Objective>>& Objectives() const { return _objectives; }
    const std::vector<Ref<SceneObject>>& Locations() const { return _locations; }
    bool Complete() const { return _complete; }
    /// The weighted mean over all objectives, optional ones included: the round's rating.
    float ProgressFraction() const;

    /// A row whose id has an objective already raises that one's target.
    void AddObjectiveData(const Data::ObjectiveData& data);
    void AddScoringObjective(float target);
    /// One that is added before its objective exists belongs to the mission only.
    void AddObjectiveLocation(const Data::ObjectiveData& data, Ref<SceneObject> location);
    void RemoveObjectiveLocation(const Data::ObjectiveData& data, Ref<SceneObject> location);
    Ref<Objective> GetObjectivePrefab(Data::ObjectiveType type) const;

    virtual void SetComplete();

private:
    void Start() override;
    void Update() override;
    Ref<Objective> FindObjective(std::string_view id) const;
    void RelayProgress(Objective& objective) { OnProgress.Raise(*this, objective); }
    void CheckCompletion();

    std::vector<Ref<Objective>> _objectives;
    std::vector<Ref<SceneObject>> _locations;
    bool _complete = false;
    bool _objectivesChanged = false;
};

}
