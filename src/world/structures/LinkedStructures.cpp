/*
 * Turns a run of linked sections into an ordered list and answers deaths in it. Start fills the
 * list through Populate and then places the outlet effects; after that the OnDestroyed events
 * drive the rest. OnStructureDestroyed serves the source and the sections alike: the source's
 * death starts KillDownstream, and a section's death moves the outlet. The order of Structures
 * sets both the order of the kills and the point where the search for the outlet stops.
 */
#include "world/structures/LinkedStructures.h"

#include "framework/pools/ObjectPool.h"
#include "interaction/damage/Damageable.h"

namespace Corvantis::Structures {

template <class T>
void LinkedStructures<T>::Describe(TypeBuilder<LinkedStructures>& type) {
    type.Field("Source", &LinkedStructures::Source)
        .Field("Structures", &LinkedStructures::Structures)
        .Field("Initial", &LinkedStructures::Initial)
        .Field("OutletEffectPrefab", &LinkedStructures::OutletEffectPrefab)
        .Property("CurrentOutlet", &LinkedStructures::GetCurrentOutlet)
        .Operation("Populate", &LinkedStructures::Populate)
        .Operation("RegisterStructures", &LinkedStructures::RegisterStructures)
        .Operation("UnregisterStructures", &LinkedStructures::UnregisterStructures)
        .Operation("UpdateCurrentOutlet", &LinkedStructures::UpdateCurrentOutlet);
}

template <class T>
void LinkedStructures<T>::Start() {
    if (!Initial) Initial = Host().Find("Initial");
    Populate();
    UpdateCurrentOutlet();
}

template <class T>
void LinkedStructures<T>::Populate() {
    Source = nullptr;
    // The sections' listeners come off before the list is cleared, because UnregisterStructures
    // finds them by walking that list. An early return below leaves the chain empty.
    UnregisterStructures();
    Structures.clear();
    if (!Initial) return;
    const Ref<T> first = Initial->GetComponentInChildren<T>();
    if (!first) return;
    PopulateSource(first);
    AddDownstreamStructures(first);
    RegisterStructures();
}

template <class T>
void LinkedStructures<T>::PopulateSource(Ref<T> structure) {
    for (const Ref<Linkage> linkage : structure->Linkages) {
        // A link back to the section itself is passed over, or the section would become its own
        // source. An inbound link to something that is no Structure makes SetSource return false,
        // and the search goes on.
        if (linkage && linkage->IsInbound() && linkage->Other != structure &&
            SetSource(linkage->Other.template As<Structure>()))
            return;
    }
}

template <class T>
bool LinkedStructures<T>::SetSource(Ref<Structure> structure) {
    if (!structure) return false;
    if (structure == Source) return true;
    if (Source) UnregisterStructure(Source);
    Source = structure;
    RegisterStructure(structure);
    return true;
}

// A refusal by AddStructure ends the recursion, so a ring of sections stops at the first one
// already listed. If A feeds B and C, and B feeds D, the list becomes A, B, D, C.
template <class T>
void LinkedStructures<T>::AddDownstreamStructures(Ref<T> structure) {
    if (!AddStructure(structure)) return;
    for (const Ref<Linkage> linkage : structure->Linkages) {
        if (linkage && linkage->IsOutbound() && linkage->Other != structure)
            AddDownstreamStructures(linkage->Other.template As<T>());
    }
}

template <class T>
bool LinkedStructures<T>::AddStructure(Ref<T> structure) {
    if (!structure || std::ranges::find(Structures, structure) != Structures.end()) return false;
    Structures.push_back(structure);
    return true;
}

template <class T>
void LinkedStructures<T>::RegisterStructures() {
    for (const Ref<T> structure : Structures) RegisterStructure(structure);
}

template <class T>
void LinkedStructures<T>::RegisterStructure(Ref<Structure> structure) {
    if (structure && structure->Damageable)
        structure->Damageable->OnDestroyed.Add(this, &LinkedStructures::OnStructureDestroyed);
}

template <class T>
void LinkedStructures<T>::UnregisterStructures() {
    for (const Ref<T> structure : Structures) UnregisterStructure(structure);
}

template <class T>
void LinkedStructures<T>::UnregisterStructure(Ref<Structure> structure) {
    if (structure && structure->Damageable)
        structure->Damageable->OnDestroyed.Remove(this, &LinkedStructures::OnStructureDestroyed);
}

template <class T>
void LinkedStructures<T>::OnStructureDestroyed(Damage::Damageable& damageable, Ref<Damage::Damager> damager) {
    // The event brings a Damageable, not a structure, so the source is recognised by its host
    // object. Its Damageable has to sit on that same object to match.
    if (Source && &damageable.Host() == &Source->Host()) {
        StartRoutine(KillDownstream(damager));
    } else {
        UpdateCurrentOutlet();
    }
}

// Each section costs one wait, even one already destroyed: with three sections and the second
// gone, the first dies after about 0.1 s and the third after about 0.3 s.
template <class T>
Routine LinkedStructures<T>::KillDownstream(Ref<Damage::Damager> damager) {
    for (size_t index = 0; index < Structures.size(); ++index) {
        co_await Seconds(KillDownstreamInterval);
        // The list may have been filled again during the wait.
        if (index >= Structures.size()) break;
        const Ref<T> section = Structures[index];
        if (section && section->Damageable && !section->Damageable->IsDestroyed()) section->Damageable->Kill(damager);
    }
}

template <class T>
Ref<Structure> LinkedStructures<T>::GetCurrentOutlet() const {
    Ref<Structure> outlet;
    for (const Ref<T> section : Structures) {
        if (!section || (section->Damageable && section->Damageable->IsDestroyed())) break;
        outlet = section;
    }
    return outlet;
}

template <class T>
void LinkedStructures<T>::SetOutlet(Ref<Structure> structure) {
    // An unchanged outlet keeps its running effects, as when a section beyond the first break
    // dies.
    if (structure == _outlet) return;
    _outlet = structure;
    for (const Ref<Pools::PooledEffect> effect : _outletEffects) Pools::ObjectPool::Cleanup(effect);
    _outletEffects.clear();
    if (!structure) return;
    for (const Ref<Linkage> linkage : structure->Linkages) {
        if (!linkage || !linkage->IsOutbound()) continue;
        const Ref<SceneObject> at = linkage->Host();
        if (const auto effect = Pools::ObjectPool::GetEffectAt(OutletEffectPrefab, Host(), at, true))
            _outletEffects.push_back(effect);
    }
}

// The member templates are defined in this source file, so a chain of another section type needs
// its own instantiation here to link.
template class LinkedStructures<ConveyorSection>;
template class LinkedStructures<Pipe>;

}
