/*
 * Fills the list of creatures from the round's roster and moves the player between them. Start
 * makes the copies, and the round's starting or playing event, whichever comes first, leads to the
 * first spawn. Swaps, spawns and deselections all end in Select, which takes the player off its
 * character, deactivates the other creatures and activates the chosen one. A death leads from
 * OnQuorvelKilled either to EndRound or to a fresh copy in the same place of the list, which
 * Respawn brings in through a portal.
 */
#include "characters/quorvel/QuorvelManager.h"

#include "framework/pools/ObjectUtil.h"
#include "gameflow/gameplay/GameplayManager.h"
#include "interaction/damage/Damageable.h"
#include "interaction/portals/PortalManager.h"

namespace Corvantis::Creatures {

using Gameplay::GameplayManager;
using Gameplay::GameplayRound;
using Portals::Portal;
using Creature = Ref<Quorvel>;

namespace {

Creature FindByElement(const std::vector<Creature>& creatures, Element element) {
    const auto found =
        std::ranges::find_if(creatures, [&](Creature creature) { return creature && creature->Element == element; });
    return found != creatures.end() ? *found : nullptr;
}

Ref<Portal> InitialPortal() {
    const Ref<Portals::PortalManager> portals = Portals::PortalManager::Instance();
    return portals ? portals->Initial() : nullptr;
}

}

void QuorvelManager::Describe(TypeBuilder<QuorvelManager>& type) {
    type.Field("SelectCooldown", &QuorvelManager::SelectCooldown)
        .Field("InitialSpawnDelay", &QuorvelManager::InitialSpawnDelay)
        .Field("RespawnFocusDelay", &QuorvelManager::RespawnFocusDelay)
        .Field("RespawnSpawnDelay", &QuorvelManager::RespawnSpawnDelay)
        .Field("SharedHealth", &QuorvelManager::SharedHealth)
        .Field("OnQuorvelSelected", &QuorvelManager::OnQuorvelSelected)
        .Property("SelectedId", [](const QuorvelManager& self) { return self._selected ? self._selected->Id : "None"; })
        .Operation("Swap", &QuorvelManager::Swap)
        .Operation("Deselect", &QuorvelManager::Deselect);
}

void QuorvelManager::Start() {
    for (const Creature original : GameplayRound::Roster()) {
        Quorvel.push_back(Create(original));
        OnQuorvelAdded.Raise(Quorvel.back());
    }
    OnQuorvelPopulated.Raise();
    GameplayManager::CurrentRound()->OnStarting.Add(this, &QuorvelManager::TryInitializeSelection);
    GameplayManager::CurrentRound()->OnPlaying.Add(this, &QuorvelManager::TryInitializeSelection);
    StartRoutine(HideAll());
}

void QuorvelManager::Update() {
    // Drops entries whose creature is gone or could not be created, so the loop below needs no
    // test.
    std::erase_if(Quorvel, [](Creature creature) { return !creature; });
    for (const Creature creature : Quorvel) {
        if (creature->CanRegenerate) creature->UpdateRegeneration();
    }
}

Creature QuorvelManager::Create(Creature original) {
    const Creature copy = Objects::ObjectUtil::Instantiate(original, Vector3(), Quaternion(), Host());
    if (!copy) return {};
    copy->Host().SetActive(false);
    copy->OnKilled.Add(this, &QuorvelManager::OnQuorvelKilled);
    return copy;
}

// Waits for the end of the frame, then switches off whatever has been turned on since Create,
// except a creature already in play.
Routine QuorvelManager::HideAll() {
    co_await EndOfFrame();
    for (const Creature creature : Quorvel) {
        if (creature && !creature->Activated()) creature->Host().SetActive(false);
    }
}

void QuorvelManager::TryInitializeSelection() {
    // The list is tested first, so an event that comes while it is empty does not use up the
    // single attempt.
    if (!Quorvel.empty() && !std::exchange(_initializedSelection, true)) StartRoutine(SpawnFirst());
}

Routine QuorvelManager::SpawnFirst() {
    co_await Seconds(InitialSpawnDelay);
    if (const Ref<Portal> portal = InitialPortal()) Spawn(GetQuorvelForElement(portal->Element()), portal);
}

Creature QuorvelManager::GetQuorvelForElement(Element element) const {
    return FindByElement(Quorvel, element);
}

Creature QuorvelManager::GetNextSelectableQuorvel(Creature quorvel) const {
    const auto found = std::ranges::find(Quorvel, quorvel);
    // With three creatures and the given one at index 1, the order is 2, 0, 1. The given one comes
    // last, so it is returned only when no other can be selected.
    const size_t first = found != Quorvel.end() ? static_cast<size_t>(found - Quorvel.begin()) + 1 : 0;
    for (size_t step = 0; step < Quorvel.size(); ++step) {
        const Creature candidate = Quorvel[(first + step) % Quorvel.size()];
        if (candidate && candidate->CanSelect()) return candidate;
    }
    return {};
}

bool QuorvelManager::CanSelect(Creature quorvel) const {
    return quorvel && !Quorvel.empty() && quorvel->IsRoundPlaying() && Time::Now() >= _nextSelectTime &&
           quorvel->CanSelect();
}

bool QuorvelManager::Spawn(Creature quorvel, Ref<Portal> portal) {
    if (!quorvel || !portal) return false;
    // The portal acts on the creature first: without a replacement, Activate makes it arrive
    // wherever its own object is.
    portal->Spawn(*quorvel);
    return Select(quorvel, false);
}

bool QuorvelManager::Select(Creature quorvel, bool replace) {
    if (quorvel.Get() == _selected.Get() || Quorvel.empty()) return false;
    const Ref<Players::Player> player = GameplayRound::Player();
    // From here the player controls nothing until ActivationRoutine has landed the new creature.
    // After a deselection it stays that way.
    player->SetControlled(nullptr);

    const Creature previous = _selected;
    for (const Creature creature : Quorvel) {
        if (creature && creature != quorvel) creature->Deactivate();
    }
    if (quorvel) {
        // Health passes on only from a living creature, so one that follows a death keeps its own
        // instead of starting with none.
        if (SharedHealth && previous && previous->CanSelect()) quorvel->Damageable->SetHealth(previous->Health());
        quorvel->Activate(player, replace ? previous : nullptr);
    }
    // Stored after the activation, so listeners to OnTeleportOut and OnTeleportIn still find the
    // previous creature in Selected().
    _selected = quorvel;
    OnQuorvelSelected.Raise(quorvel);
    _nextSelectTime = Time::Now() + SelectCooldown;
    return true;
}

void QuorvelManager::OnQuorvelKilled(Creature quorvel) {
    quorvel->OnKilled.Remove(this);
    if (!quorvel->IsRoundPlaying()) return;

    const Ref<Players::Player> player = GameplayRound::Player();
    // From 1 life this reaches 0 and the round ends below. With unlimited lives the count is left
    // alone, and only a list with no second creature ends the round.
    if (player->HasLimitedLives()) player->SetLives(std::max(player->Lives() - 1, 0));
    if (player->OutOfLives() || Quorvel.size() < 2) {
        StartRoutine(EndRound());
        return;
    }

    // The dead creature is still listed while its body lies there. Writing the copy into its slot
    // keeps the roster's order, and copying from the roster leaves the dead one's state behind.
    const auto entry = std::ranges::find(Quorvel, quorvel);
    if (entry == Quorvel.end()) return;
    *entry = Create(FindByElement(GameplayRound::Roster(), quorvel->Element));
    // A creature that has used no portal is followed at the initial one.
    StartRoutine(Respawn(*entry, quorvel->LastUsedPortal() ? quorvel->LastUsedPortal() : InitialPortal()));
}

// With the default delays the new creature comes 1 + 2 = 3 seconds after the death, when the old
// body has usually gone. Without a portal, Spawn refuses.
Routine QuorvelManager::Respawn(Creature quorvel, Ref<Portal> portal) {
    co_await Seconds(RespawnFocusDelay);
    if (portal) portal->Focus();
    co_await Seconds(RespawnSpawnDelay);
    Spawn(quorvel, portal);
}

Routine QuorvelManager::EndRound() {
    co_await Seconds(1);
    GameplayManager::CurrentRound()->End(Gameplay::GameplayResult::Died);
}

}
