/*
 * Calls registered objects from its own Update: a limited, rotating share of the sliced list, then
 * the whole per-frame list. Entries leave a list only during these passes, when their owner is
 * gone or no longer wants updates.
 */
#include "framework/updates/UpdateManager.h"

#include "framework/extensions/ListExtensions.h"
#include "platform/core/Guard.h"

namespace Corvantis::Updates {

void UpdateManager::Describe(TypeBuilder<UpdateManager>& type) {
    type.Field("MaxUpdatesPerSlice", &UpdateManager::MaxUpdatesPerSlice);
}

void UpdateManager::RegisterForSlicedUpdates(UpdateableSliced& updateable) {
    // An object switched off and on again between visits is still listed, and must not be added
    // twice.
    if (updateable._listedBy.Get() == this) return;
    updateable._listedBy = *this;
    _updateablesSliced.push_back({dynamic_cast<Object&>(updateable), &updateable});
}

void UpdateManager::RegisterForPerFrameUpdates(UpdateablePerFrame& updateable) {
    if (updateable._listedBy.Get() == this) return;
    updateable._listedBy = *this;
    _updateablesPerFrame.push_back({dynamic_cast<Object&>(updateable), &updateable});
}

void UpdateManager::Update() {
    RunSlice();
    RunPerFrame();
}

void UpdateManager::RunSlice() {
    // With 250 entries and a limit of 100, a full round takes three frames.
    const int visits = std::min(static_cast<int>(_updateablesSliced.size()), MaxUpdatesPerSlice);
    for (int visit = 0; visit < visits; ++visit) {
        // A copy, because the update may register others and so move the vector's storage.
        const auto entry = _updateablesSliced[_updateSlicedIndex];
        if (entry.Owner && entry.Target->CanUpdateSliced()) {
            Guarded(entry.Owner.Get(), [&] { entry.Target->UpdateSliced(); });
        } else {
            // Clearing the mark lets a living object register again; a dead one must not be
            // touched.
            if (entry.Owner) entry.Target->_listedBy = nullptr;
            ListExtensions::FastRemoveAt(_updateablesSliced, _updateSlicedIndex);
        }
        if (++_updateSlicedIndex >= _updateablesSliced.size()) _updateSlicedIndex = 0;
    }
}

void UpdateManager::RunPerFrame() {
    // Going backwards, an erase shifts only entries already visited, and those added during the
    // pass wait for the next frame.
    for (auto index = std::ssize(_updateablesPerFrame) - 1; index >= 0; --index) {
        const auto entry = _updateablesPerFrame[index];
        if (entry.Owner && entry.Target->CanUpdatePerFrame()) {
            Guarded(entry.Owner.Get(), [&] { entry.Target->UpdatePerFrame(); });
        } else {
            if (entry.Owner) entry.Target->_listedBy = nullptr;
            _updateablesPerFrame.erase(_updateablesPerFrame.begin() + index);
        }
    }
}

}
