/*
 * Collects drawables as items and merges neighbours of the same kind into instanced calls. Adding
 * finds or makes the kind, which is what copies must have in common to share a call, and stores
 * one instance for each copy and one item for the whole span. Sorting moves only the small items;
 * batching then walks them and copies their instances into drawing order. The rank set last
 * applies to what is added after it, until it is changed or the list is cleared.
 */
#include "platform/render/DrawList.h"

#include <bit>

#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace Corvantis {
namespace {

constexpr PropertyId ColorId = "_Color", TintId = "_Tint", PollutionId = "_Pollution", DamageId = "_DamageAmount";

// Textures cannot vary between the instances of a call, and an instance has room for just these
// four numbers. One other entry makes the whole block part of the kind.
bool FitsInAnInstance(const PropertyBlock& block) {
    return block.Textures().empty() && std::ranges::all_of(block.Numbers(), [](const auto& entry) {
               return entry.Id == ColorId || entry.Id == TintId || entry.Id == PollutionId || entry.Id == DamageId;
           });
}

void Override(DrawList::Instance& instance, const PropertyBlock* block) {
    if (!block) return;
    for (const auto& [id, value] : block->Numbers()) {
        if (id == ColorId) instance.Color = value;
        if (id == TintId) instance.Tint = value;
        if (id == PollutionId) instance.Pollution = value.x;
        if (id == DamageId) instance.DamageAmount = value.x;
    }
}

size_t HashOf(const Drawable& drawable, bool mirrored) {
    const auto bits = [](const void* pointer) { return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pointer)); };
    uint64_t hash = uint64_t{mirrored};
    for (const uint64_t part :
         {bits(drawable.Mesh), bits(drawable.Material), bits(drawable.Texture), bits(drawable.Blocks[0]),
          bits(drawable.Blocks[1]), uint64_t{drawable.Range.First} << 32 | drawable.Range.Count}) {
        hash = (hash ^ part) * 0x9E3779B97F4A7C15u;
    }
    // The slot is taken from the low bits, so the high half is folded into them.
    return static_cast<size_t>(hash ^ hash >> 32);
}

/// Sixteen bits that sort as the number does.
uint64_t SortField(int32_t value) {
    // Zero becomes 32768 and -1 becomes 32767, so negative numbers sort first. Clamping keeps
    // larger values from spilling into the neighbouring field.
    return Clamp(value, INT16_MIN, INT16_MAX) - INT16_MIN;
}

}

void DrawList::Add(const Drawable& drawable, const Matrix4& transform, Color tint) {
    const Placement copy{transform, tint};
    Add(drawable, {&copy, 1});
}

void DrawList::Add(const Drawable& drawable, std::span<const Placement> copies) {
    if (copies.empty() || drawable.Range.Count == 0 || !drawable.Material->Shader) return;
    const uint32_t kind = FindKind(drawable, glm::determinant(glm::mat3(copies[0].Transform)) < 0);

    const Material& material = *drawable.Material;
    const bool blended = material.Blend != BlendMode::Opaque;
    const uint64_t group = uint64_t{blended} << 48 | SortField(_rank.SortingLayer) << 32 |
                           SortField(_rank.SortingOrder) << 16 | SortField(material.Order);
    // The bits of a float that is not negative sort as it does.
    const uint32_t nearFirst = std::bit_cast<uint32_t>(_rank.Distance);
    // Opaque items go by kind to share calls, then near before far. Blended ones sorted by
    // distance have their bits inverted, so far comes first, and stay below 2^32. The others start
    // at 2^32 because of the plus one, so they follow these and go by kind.
    const uint64_t place = !blended                  ? uint64_t{kind} << 32 | nearFirst
                           : material.SortByDistance ? uint64_t{~nearFirst}
                                                     : uint64_t{kind + 1} << 32;
    _items.push_back(
        {group, place, static_cast<uint32_t>(_instances.size()), static_cast<uint32_t>(copies.size()), kind});

    // Later overrides win, so the second block is applied before the first. Numbers read from
    // blocks here need no kind of their own.
    Instance shared = _kinds[kind].Defaults;
    Override(shared, drawable.Blocks[1]);
    Override(shared, drawable.Blocks[0]);
    for (const Placement& copy : copies) {
        // The vectors of a glm matrix are its columns, so it is transposed to get rows. The fourth
        // row of an affine transform is constant and is left out.
        const Matrix4 rows = glm::transpose(copy.Transform);
        Instance& instance = _instances.emplace_back(shared);
        instance.ModelRows = {rows[0], rows[1], rows[2]};
        instance.Tint *= copy.Tint.ToVector();
    }
}

uint32_t DrawList::FindKind(Drawable drawable, bool mirrored) {
    // Clearing these in the by-value copy lets drawables that differ only in such blocks share a
    // kind. The caller's drawable keeps them for its instances.
    for (const PropertyBlock*& block : drawable.Blocks) {
        if (block && FitsInAnInstance(*block)) block = nullptr;
    }
    // Makes sure of a free slot, without which the probing below might not end.
    if (_kindSlots.size() < 2 * (_kinds.size() + 1)) MakeRoomForKind();
    const size_t last = _kindSlots.size() - 1;
    for (size_t slot = HashOf(drawable, mirrored) & last;; slot = (slot + 1) & last) {
        if (const uint32_t taken = _kindSlots[slot]) {
            if (_kinds[taken - 1].What == drawable && _kinds[taken - 1].Mirrored == mirrored) return taken - 1;
            continue;
        }
        // The material's values go over the shader's defaults. They are read once for each kind,
        // so later changes to the material don't show until the list is cleared.
        Instance defaults{.Color = Vector4(1), .Tint = Vector4(1)};
        Override(defaults, &drawable.Material->Shader->Defaults());
        Override(defaults, &drawable.Material->Properties);
        _kinds.push_back({drawable, mirrored, defaults});
        _kindSlots[slot] = static_cast<uint32_t>(_kinds.size());
        return static_cast<uint32_t>(_kinds.size() - 1);
    }
}

void DrawList::MakeRoomForKind() {
    // The size must be a power of two for the mask to work. With 64 slots, the 33rd kind asks for
    // 4 * 33 = 132, which rounds up to 256.
    _kindSlots.assign(std::max<size_t>(64, std::bit_ceil(4 * (_kinds.size() + 1))), 0);
    const size_t last = _kindSlots.size() - 1;
    for (uint32_t i = 0; i < _kinds.size(); ++i) {
        size_t slot = HashOf(_kinds[i].What, _kinds[i].Mirrored) & last;
        while (_kindSlots[slot] != 0) slot = (slot + 1) & last;
        _kindSlots[slot] = i + 1;
    }
}

void DrawList::Clear() {
    _rank = {};
    _kinds.clear();
    // Slots hold indices into the kinds just dropped, so they must be zeroed too.
    std::ranges::fill(_kindSlots, 0);
    _items.clear();
    _instances.clear();
}

void DrawList::Sort() {
    // Items that tie go by their first instance, which differs for each, so they keep the order of
    // adding.
    std::ranges::sort(_items);
}

void DrawList::Batch() {
    _calls.clear();
    _batchedInstances.clear();
    for (const Item& item : _items) {
        const Kind& kind = _kinds[item.KindIndex];
        // Only neighbours merge: kinds A, B, A make three calls. Calls point into the list of
        // kinds, so they hold only until the next addition or clearing.
        if (_calls.empty() || _calls.back().What != &kind.What) {
            _calls.push_back({&kind.What, kind.Mirrored, static_cast<uint32_t>(_batchedInstances.size()), 0});
        }
        _calls.back().InstanceCount += item.InstanceCount;
        const auto first = _instances.begin() + item.FirstInstance;
        _batchedInstances.insert(_batchedInstances.end(), first, first + item.InstanceCount);
    }
}

}
