#pragma once

#include "characters/quorvel/Quorvel.h"
#include "framework/singleton/Singleton.h"

namespace Corvantis::Creatures {

/// Holds the round's creatures, decides which one is in play, and replaces those that die. Times are seconds of game
/// time.
class QuorvelManager : public Singleton::Singleton<QuorvelManager> {
public:
    using QuorvelManagerEvent = Event<>;

    std::vector<Ref<Creatures::Quorvel>> Quorvel;  ///< In the roster's order. A fresh copy takes a dead one's place.
    float SelectCooldown = 2;
    float InitialSpawnDelay = 1;
    float RespawnFocusDelay = 1;  ///< From a death to the view of the portal,
    float RespawnSpawnDelay = 2;  ///< and from there to the new creature.
    bool SharedHealth = true;     ///< A creature takes over the health of the one before it.
    QuorvelManagerEvent OnQuorvelPopulated;
    QuorvelEvent OnQuorvelAdded;     ///< Not for replacements.
    QuorvelEvent OnQuorvelSelected;  ///< With none after a deselection.

    static void Describe(TypeBuilder<QuorvelManager>& type);

    /// The selected creature; none in a scene without a manager.
    static Ref<Creatures::Quorvel> Current() { return Instance() ? Instance()->Selected() : nullptr; }

    Ref<Creatures::Quorvel> Selected() const { return _selected; }
    Ref<Creatures::Quorvel> GetQuorvelForElement(Element element) const;
    /// The first living one after it, going round. For one that is not listed, the first living one.
    Ref<Creatures::Quorvel> GetNextSelectableQuorvel(Ref<Creatures::Quorvel> quorvel) const;
    bool CanSelect(Ref<Creatures::Quorvel> quorvel) const;

    /// It arrives where the selected one stands.
    bool TrySelect(Ref<Creatures::Quorvel> quorvel) { return CanSelect(quorvel) && Select(quorvel, true); }
    bool TrySpawn(Ref<Creatures::Quorvel> quorvel, Ref<Portals::Portal> portal) {
        return CanSelect(quorvel) && Spawn(quorvel, portal);
    }
    /// Whatever the state of the round and the cool-down.
    bool Spawn(Ref<Creatures::Quorvel> quorvel, Ref<Portals::Portal> portal);
    bool Deselect() { return Select(nullptr, true); }
    void Swap() { TrySelect(GetNextSelectableQuorvel(_selected)); }

private:
    void Awake() override { SetInstance(this); }
    void Start() override;
    void Update() override;
    Ref<Creatures::Quorvel> Create(Ref<Creatures::Quorvel> original);
    bool Select(Ref<Creatures::Quorvel> quorvel, bool replace);
    void TryInitializeSelection();
    void OnQuorvelKilled(Ref<Creatures::Quorvel> quorvel);
    Routine HideAll();
    Routine SpawnFirst();
    Routine Respawn(Ref<Creatures::Quorvel> quorvel, Ref<Portals::Portal> portal);
    Routine EndRound();

    Ref<Creatures::Quorvel> _selected;
    bool _initializedSelection = false;
    float _nextSelectTime = 0;
};

}
