#pragma once

#include "world/structures/Linkage.h"

namespace Corvantis::Damage {
class Damageable;
class Damager;
}

namespace Corvantis::Spawning {
class SpawnStochastic;
}

namespace Corvantis::Structures {

/// Anything that links to others through the Linkage components on it and below it.
class Linked : public Component {
public:
    static constexpr float EditorUpdateIntrerval = 1;  ///< Seconds between the authoring tools' refreshes.

    bool AllowLinkages = true;
    std::vector<Ref<Linkage>> Linkages;  ///< Empty: those on this object and below it, found when it is enabled.

    static void Describe(TypeBuilder<Linked>& type);

    /// Fills an empty list, and leaves one that has entries alone.
    void EnsureLinkages();
    bool HasLinkTo(Ref<Linked> other) const;

protected:
    void OnEnable() override;
};

/// Something man-made that the creatures break. It may die shortly after a structure that feeds it.
class Structure : public Linked {
public:
    static constexpr float UpstreamKillDelay = 0.1f;  ///< Seconds of game time.

    Ref<Damage::Damageable> Damageable;  ///< Unset: the one on this object.
    bool KillIfUpstreamStructureDies = false;

    static void Describe(TypeBuilder<Structure>& type);

    /// Listens to the structures of the inbound links as they were authored; those found later do not count.
    void RegisterUpstreamStructures();
    void RegisterUpstreamStructure(Ref<Structure> upstream);
    /// Passes on the death, and its credit, of a structure upstream. One destroyed by nobody passes on nothing.
    void OnUpstreamDestroyed(Corvantis::Damage::Damageable& damageable, Ref<Damage::Damager> damager);

protected:
    void Awake() override;

private:
    Routine KillAfterUpstream(Ref<Damage::Damager> damager);
};

// The kinds without fields say what a structure is, which decides what links and chains take.

class Building : public Structure {};
class ConveyorSection : public Structure {};
class Hazard : public Structure {};
class Pipe : public Structure {};

/// A building that spawns, for instance machines, once it has been activated.
class SpawnerBuilding : public Building {
public:
    Ref<Spawning::SpawnStochastic> Spawner;  ///< Unset: the first on or below this object.
    bool InitiallyDeactivated = false;       ///< Switches the spawner's object off when the building wakes.

    static void Describe(TypeBuilder<SpawnerBuilding>& type);

    /// Switches the spawner's object on, which starts it as if for the first time.
    void Activate();

private:
    void Awake() override;
};

/// A hatch in the ground that lets out what its spawner makes.
class Hatch : public Structure {
public:
    Ref<Spawning::SpawnStochastic> Spawner;  ///< Unset: the first on or below this object.
    bool InitiallyDeactivated = false;       ///< Switches the spawner's object off when the hatch wakes.

    static void Describe(TypeBuilder<Hatch>& type);

    /// Switches the spawner's object on, which starts it as if for the first time.
    void Activate();

private:
    void Awake() override;
};

}
