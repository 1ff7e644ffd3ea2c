/*
 * Drops drag events that repeat a finger's recent position. TouchFilter picks the finger's own
 * filter by pointer id, and that filter pairs a ring of positions, which gives their age, with a
 * set for quick lookup.
 */
#include "framework/touches/TouchFilter.h"

#include "platform/core/Service.h"
#include "platform/ui/EventSystem.h"

namespace Corvantis::Touches {

bool TouchFingerFilter::ShouldSuppressDragEvent(const PointerEvent& eventData) {
    if (!_dragLookup.insert(eventData.Position).second) return true;
    _dragHistory[_dragHistoryIndex] = eventData.Position;
    _dragHistoryIndex = (_dragHistoryIndex + 1) % _dragHistory.size();
    // The index now points at the oldest slot, the next to be overwritten, so its position is
    // forgotten first.
    _dragLookup.erase(_dragHistory[_dragHistoryIndex]);
    return false;
}

void TouchFilter::Install() {
    Service<EventSystem>().SetDragFilter(
        [](const PointerEvent& eventData) { return Service<TouchFilter>().ShouldSuppressDragEvent(eventData); });
}

bool TouchFilter::ShouldSuppressDragEvent(const PointerEvent& eventData) {
    if (!eventData.IsTouch()) return false;
    if (Service<InputDevices>().TouchCount() < 2) {
        // With fewer than two touches, old positions must not count against the next multi-finger
        // drag.
        for (auto& filter : _fingerFilters) {
            if (filter) filter->Clear();
        }
        return false;
    }

    const int32_t id = eventData.PointerId;
    if (id < 0 || id >= MaxFingerFilters) return false;
    if (!_fingerFilters[id]) _fingerFilters[id].emplace(id);
    return _fingerFilters[id]->ShouldSuppressDragEvent(eventData);
}

}
