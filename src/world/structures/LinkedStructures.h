#pragma once

#include "world/structures/Structure.h"

namespace Corvantis::Pools {
class PooledEffect;
}

namespace Corvantis::Structures {

/// A chain of sections, such as the pipes of a pipeline, that the structure feeding it takes down with it.
///
/// At its first frame it follows the outbound links from the first T under its "Initial" child, depth first, and takes
/// the source from that section's inbound links. When the source is destroyed the sections die in that order, one
/// every KillDownstreamInterval, credited to whoever destroyed it. Until then the outlet effect plays at the outbound
/// links of the last section that is still whole.
template <class T>
class LinkedStructures : public Component {
public:
    static constexpr float KillDownstreamInterval = 0.1f;  ///< Seconds of game time.

    Ref<Structure> Source;
    std::vector<Ref<T>> Structures;
    Ref<SceneObject> Initial;  ///< Unset: the child named "Initial".
    Ref<Pools::PooledEffect> OutletEffectPrefab;

    static void Describe(TypeBuilder<LinkedStructures>& type);

    /// Lists the chain again, and listens to it.
    void Populate();
    /// Takes the first structure of an inbound link.
    void PopulateSource(Ref<T> structure);
    /// False for none.
    bool SetSource(Ref<Structure> structure);
    /// The section and those that it feeds, depth first, each once.
    void AddDownstreamStructures(Ref<T> structure);
    /// False for none, and for one already listed.
    bool AddStructure(Ref<T> structure);
    void RegisterStructures();
    void RegisterStructure(Ref<Structure> structure);
    void UnregisterStructures();
    void UnregisterStructure(Ref<Structure> structure);
    void OnStructureDestroyed(Damage::Damageable& damageable, Ref<Damage::Damager> damager);
    void UpdateCurrentOutlet() { SetOutlet(GetCurrentOutlet()); }
    void SetOutlet(Ref<Structure> structure);
    /// The last section before the first that is gone or destroyed; one without a Damageable counts as whole.
    Ref<Structure> GetCurrentOutlet() const;

private:
    void Start() override;
    Routine KillDownstream(Ref<Damage::Damager> damager);

    Ref<Structure> _outlet;
    std::vector<Ref<Pools::PooledEffect>> _outletEffects;
};

class Conveyor : public LinkedStructures<ConveyorSection> {};
class Pipeline : public LinkedStructures<Pipe> {};

}
