/*
 * Sorts components into one bucket per type, so that queries by kind and the update phases walk
 * only the lists they need. Each bucket has two lists, and a component stores its own slot in
 * each, so it can leave without a search. Callbacks may add and remove components during a walk: a
 * removal then leaves a null hole, and Walkers holds off the compaction that would shift the rest.
 * RunPhase starts the waiting components before it updates any.
 */
#include "platform/scene/internal/ComponentIndex.h"

#include "platform/core/Guard.h"

namespace Corvantis {
namespace {

constexpr uint32_t BitOf(Hook hook) {
    return 1u << static_cast<int>(hook);
}

constexpr uint32_t PhaseHooks = BitOf(Hook::PhysicsUpdate) | BitOf(Hook::Update) | BitOf(Hook::LateUpdate);

}

void ComponentIndex::SetActive(Component& component, bool active) {
    SetListed(BucketOf(component).Active, component, active);
}

// A component whose Start is still due is only queued, and joins the updating list when
// StartWaiting comes back here with _hasStarted set. One that is switched off before then stays in
// the queue, where StartWaiting skips it.
void ComponentIndex::SetLive(Component& component, bool live) {
    if (live && !component._hasStarted && component.Overrides(Hook::Start)) {
        _waitingToStart.push_back(component);
    } else if (component.DescribedType()->Hooks & PhaseHooks) {
        SetListed(BucketOf(component).Updating, component, live);
    }
}

void ComponentIndex::VisitActive(const Kind& kind, FunctionRef<bool(Component&)> visit) {
    // By number, as a visit may ask about another kind, or make a bucket.
    const size_t which = AnswersFor(kind);
    for (size_t index = 0; index < _buckets.size(); ++index) {
        // Looked up anew in each round, since a visit may add a kind and so move the elements of
        // _kindAnswers.
        std::vector<Holds>& answers = _kindAnswers[which].ByBucket;
        if (index >= answers.size()) answers.resize(_buckets.size(), Holds::Unknown);
        Holds& holds = answers[index];
        if (holds == Holds::No) continue;
        List& list = _buckets[index]->Active;
        const std::vector<Component*>& entries = list.Entries;
        // A bucket holds one type: the first of its components tells whether it is of the kind. Most are not.
        size_t slot = 0;
        while (slot < entries.size() && !entries[slot]) ++slot;
        // With no component to ask, the answer stays Unknown for a later visit.
        if (slot == entries.size()) continue;
        if (holds == Holds::Unknown) holds = kind.Includes(*entries[slot]) ? Holds::Yes : Holds::No;
        if (holds == Holds::No) continue;
        ++list.Walkers;
        const Finally done([&] { --list.Walkers; });
        // The size is read each time, so components of this type that become active during the
        // visit are visited too.
        for (; slot < entries.size(); ++slot) {
            if (entries[slot] && visit(*entries[slot])) return;
        }
    }
}

void ComponentIndex::RunPhase(Hook phase, void (Component::*update)()) {
    StartWaiting();
    if (std::exchange(_updateOrderIsStale, false)) {
        _updateOrder.clear();
        std::ranges::copy_if(_buckets, std::back_inserter(_updateOrder),
                             [](const Bucket* bucket) { return bucket->Type.Hooks & PhaseHooks; });
        // The type's index breaks ties, so types of equal order do not depend on which bucket was
        // made first.
        std::ranges::sort(_updateOrder, {},
                          [](const Bucket* bucket) { return std::pair(bucket->Type.Order, bucket->Type.Index); });
    }

    for (Bucket* bucket : _updateOrder) {
        if (!(bucket->Type.Hooks & BitOf(phase))) continue;
        List& list = bucket->Updating;
        ++list.Walkers;
        // The count is fixed beforehand: a component that joins this list during the walk gets its
        // first update in a later phase.
        for (size_t slot = 0, count = list.Entries.size(); slot < count; ++slot) {
            if (Component* component = list.Entries[slot]) Guarded(component, [&] { (component->*update)(); });
        }
        --list.Walkers;
        CloseHoles(list);
    }
}

void ComponentIndex::StartWaiting() {
    // A Start may bring further components to life, and those are started within this call too, as
    // another batch.
    while (!_waitingToStart.empty()) {
        _starting.clear();
        std::swap(_starting, _waitingToStart);
        const auto order = [](Ref<Component> component) { return component ? component->DescribedType()->Order : 0; };
        if (!std::ranges::is_sorted(_starting, {}, order)) std::ranges::stable_sort(_starting, {}, order);

        for (const Ref<Component> waiting : _starting) {
            Component* component = waiting.Get();
            if (!component || !component->_live || component->_hasStarted) continue;
            // Set before SetLive, which would otherwise queue the component again. Listing it
            // before Start lets a Start that disables its component take it off the list.
            component->_hasStarted = true;
            SetLive(*component, true);
            Guarded(component, [&] { component->Start(); });
        }
    }
}

size_t ComponentIndex::AnswersFor(const Kind& kind) {
    const auto known = std::ranges::find(_kindAnswers, &kind, &KindAnswers::Of);
    if (known != _kindAnswers.end()) return known - _kindAnswers.begin();
    _kindAnswers.push_back({&kind});
    return _kindAnswers.size() - 1;
}

ComponentIndex::Bucket& ComponentIndex::BucketOf(const Component& component) {
    const TypeInfo& type = *component.DescribedType();
    if (type.Index >= _byTypeIndex.size()) _byTypeIndex.resize(type.Index + 1);
    std::unique_ptr<Bucket>& bucket = _byTypeIndex[type.Index];
    if (!bucket) {
        bucket.reset(new Bucket{type});
        _buckets.push_back(bucket.get());
        _updateOrderIsStale = true;
    }
    return *bucket;
}

void ComponentIndex::SetListed(List& list, Component& component, bool listed) {
    uint32_t& slot = component.*list.Slot;
    if (listed == (slot != Component::Unlisted)) return;
    if (listed) {
        slot = static_cast<uint32_t>(list.Entries.size());
        list.Entries.push_back(&component);
    } else {
        list.Entries[std::exchange(slot, Component::Unlisted)] = nullptr;
        ++list.Holes;
    }
    CloseHoles(list);
}

void ComponentIndex::CloseHoles(List& list) {
    // Holes must outnumber half the entries: with 10 entries, 5 holes stay, as 10 <= 10, while a
    // sixth makes 12 and leaves 4 entries, renumbered in their old order.
    if (list.Walkers > 0 || list.Holes * 2 <= list.Entries.size()) return;
    std::erase(list.Entries, nullptr);
    list.Holes = 0;
    for (uint32_t slot = 0; slot < list.Entries.size(); ++slot) list.Entries[slot]->*list.Slot = slot;
}

}
