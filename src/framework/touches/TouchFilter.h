#pragma once

#include <array>
#include <memory_resource>
#include <optional>
#include <unordered_set>

#include "platform/ui/UiEvents.h"

namespace Corvantis::Touches {

/// Remembers where one finger has lately been.
class TouchFingerFilter {
public:
    explicit TouchFingerFilter(int32_t id) : _id(id) {}

    int32_t Id() const { return _id; }

    /// True for a position that is exactly one of the finger's last 199.
    bool ShouldSuppressDragEvent(const PointerEvent& eventData);
    void Clear() { _dragLookup.clear(); }

private:
    struct PositionHash {
        size_t operator()(Vector2 p) const { return std::hash<float>()(p.x) * 31 + std::hash<float>()(p.y); }
    };

    int32_t _id;
    std::array<Vector2, 200> _dragHistory{};
    size_t _dragHistoryIndex = 0;
    std::pmr::unsynchronized_pool_resource _nodes;  ///< Lets a drag go on without allocating.
    std::pmr::unordered_set<Vector2, PositionHash> _dragLookup{_dragHistory.size(), &_nodes};
};

/// With several fingers down, some touch screens report old positions again, which makes a stick jump. This drops
/// those drag events.
class TouchFilter {
public:
    static constexpr int32_t MaxFingerFilters = 5;

    /// Puts this run's filter before the event system's drag events.
    static void Install();

    bool ShouldSuppressDragEvent(const PointerEvent& eventData);

private:
    std::array<std::optional<TouchFingerFilter>, MaxFingerFilters> _fingerFilters;
};

}
