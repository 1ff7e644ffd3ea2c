/*
 * Connects structures through their linkages, passes deaths downstream and holds spawners back
 * until they are activated. Awake finds the Damageable and subscribes to the inbound neighbours; a
 * neighbour's death then arrives in OnUpstreamDestroyed and ends in a delayed kill. Hatches and
 * spawner buildings add their spawner handling on top of that Awake through shared helpers.
 */
#include "world/structures/Structure.h"

#include "interaction/damage/Damageable.h"
#include "world/spawning/SpawnStochastic.h"

namespace Corvantis::Structures {
namespace {

// Hatches and spawner buildings hold their spawner alike.

template <class Base, class T>
void DescribeSpawner(TypeBuilder<T>& type) {
    type.template Base<Base>()
        .Field("Spawner", &T::Spawner)
        .Field("InitiallyDeactivated", &T::InitiallyDeactivated)
        .Operation("Activate", &T::Activate);
}

// The spawner is taken by reference so that one found here is stored in the owner, where Activate
// later reads it. One that was assigned beforehand is kept.
void WakeSpawner(const Component& owner, Ref<Spawning::SpawnStochastic>& spawner, bool initiallyDeactivated) {
    if (!spawner) spawner = owner.GetComponentInChildren<Spawning::SpawnStochastic>();
    if (spawner && initiallyDeactivated) spawner->Host().SetActive(false);
}

void ActivateSpawner(Ref<Spawning::SpawnStochastic> spawner) {
    if (spawner) spawner->Host().SetActive(true);
}

}

void Linked::Describe(TypeBuilder<Linked>& type) {
    type.Field("AllowLinkages", &Linked::AllowLinkages)
        .Field("Linkages", &Linked::Linkages)
        .Operation("EnsureLinkages", &Linked::EnsureLinkages);
}

// With AllowLinkages off the search is skipped, but entries already in the list stay and still
// count for HasLinkTo.
void Linked::OnEnable() {
    if (AllowLinkages) EnsureLinkages();
}

void Linked::EnsureLinkages() {
    if (Linkages.empty()) Linkages = Host().GetComponentsInChildren<Linkage>();
}

// Looks at this side's linkages only and ignores their direction. Passing none matches a linkage
// that leads nowhere.
bool Linked::HasLinkTo(Ref<Linked> other) const {
    return std::ranges::any_of(Linkages, [&](Ref<Linkage> linkage) { return linkage && linkage->Other == other; });
}

void Structure::Describe(TypeBuilder<Structure>& type) {
    type.Base<Linked>()
        .Field("Damageable", &Structure::Damageable)
        .Field("KillIfUpstreamStructureDies", &Structure::KillIfUpstreamStructureDies)
        .Operation("RegisterUpstreamStructures", &Structure::RegisterUpstreamStructures);
}

void Structure::Awake() {
    if (!Damageable) Damageable = GetComponent<Corvantis::Damage::Damageable>();
    if (Damageable && KillIfUpstreamStructureDies) RegisterUpstreamStructures();
}

void Structure::RegisterUpstreamStructures() {
    for (const Ref<Linkage> linkage : Linkages) {
        if (!linkage || !linkage->IsInbound()) continue;
        if (const Ref<Structure> upstream = linkage->Other.As<Structure>()) RegisterUpstreamStructure(upstream);
    }
}

void Structure::RegisterUpstreamStructure(Ref<Structure> upstream) {
    // The flag is tested again because this method and RegisterUpstreamStructures can be called
    // without going through Awake.
    if (KillIfUpstreamStructureDies && upstream && upstream->Damageable)
        upstream->Damageable->OnDestroyed.Add(this, &Structure::OnUpstreamDestroyed);
}

void Structure::OnUpstreamDestroyed(Corvantis::Damage::Damageable&, Ref<Damage::Damager> damager) {
    if (IsAlive() && damager) StartRoutine(KillAfterUpstream(damager));
}

Routine Structure::KillAfterUpstream(Ref<Damage::Damager> damager) {
    // In a row of structures that all have the flag the waits add up: the second dies about 0.1 s
    // after the first, the third after about 0.2 s.
    co_await Seconds(UpstreamKillDelay);
    if (Damageable) Damageable->Kill(damager);
}

void SpawnerBuilding::Describe(TypeBuilder<SpawnerBuilding>& type) {
    DescribeSpawner<Building>(type);
}

void SpawnerBuilding::Awake() {
    // This override replaces the inherited Awake, so without this call the Damageable would not be
    // looked up and no upstream structure would be listened to.
    Building::Awake();
    WakeSpawner(*this, Spawner, InitiallyDeactivated);
}

void SpawnerBuilding::Activate() {
    ActivateSpawner(Spawner);
}

void Hatch::Describe(TypeBuilder<Hatch>& type) {
    DescribeSpawner<Structure>(type);
}

void Hatch::Awake() {
    Structure::Awake();
    WakeSpawner(*this, Spawner, InitiallyDeactivated);
}

void Hatch::Activate() {
    ActivateSpawner(Spawner);
}

}
