#pragma once

#include <span>
#include <vector>

#include "platform/render/Mesh.h"

namespace Corvantis {

class Material;
class PropertyBlock;
class Texture;

/// What to draw and how. Everything that it points to must last until the list has been drawn.
struct Drawable {
    Corvantis::Mesh* Mesh = nullptr;
    IndexRange Range;
    Corvantis::Material* Material = nullptr;
    Corvantis::Texture* Texture = nullptr;  ///< If set, it is "_MainTex".
    /// Parameters that hold over the material's, the first block over the second. Either may be missing.
    std::array<const PropertyBlock*, 2> Blocks{};

    bool operator==(const Drawable&) const = default;
};

/// Gathers what one view shows, and turns it into as few draw calls as it can. Copies of a drawable share a call as
/// long as their blocks set nothing but "_Color", "_Tint", "_Pollution" and "_DamageAmount".
class DrawList {
public:
    struct Placement {
        Matrix4 Transform{1};
        Color Tint = Color::White;  ///< Multiplies "_Tint".
    };

    /// Where additions belong in a sorted list.
    struct Rank {
        int32_t SortingLayer = 0;
        int32_t SortingOrder = 0;
        float Distance = 0;  ///< From the camera; never negative.
    };

    /// What a vertex shader is told about one copy.
    struct Instance {
        std::array<Vector4, 3> ModelRows;
        Vector4 Color, Tint;
        float Pollution = 0, DamageAmount = 0;
    };

    struct Call {
        const Drawable* What;
        bool Mirrored;
        uint32_t FirstInstance, InstanceCount;
    };

    void Add(const Drawable& drawable, const Matrix4& transform = Matrix4(1), Color tint = Color::White);
    /// The copies stay in this order, and must be all mirrored or all not.
    void Add(const Drawable& drawable, std::span<const Placement> copies);

    /// Keeps the memory.
    void Clear();
    void SetRank(const Rank& rank) { _rank = rank; }
    /// Opaque things first, then blended ones; within each by sorting layer, sorting order and the material's order;
    /// then from the back where the material asks for it. Unsorted, a list is drawn in the order of adding.
    void Sort();
    /// Fills `Calls` and `Instances`.
    void Batch();

    std::span<const Call> Calls() const { return _calls; }
    std::span<const Instance> Instances() const { return _batchedInstances; }

private:
    struct Kind {
        Drawable What;
        bool Mirrored;
        Instance Defaults;
    };

    struct Item {
        uint64_t Group, PlaceInGroup;
        uint32_t FirstInstance, InstanceCount, KindIndex;

        auto operator<=>(const Item&) const = default;
    };

    uint32_t FindKind(Drawable drawable, bool mirrored);
    /// Spreads the kinds over slots anew, enough for one more.
    void MakeRoomForKind();

    Rank _rank;
    std::vector<Kind> _kinds;
    /// The kinds by the hash of what they draw, as their index plus one; 0 in a free slot. Over half the slots are
    /// free.
    std::vector<uint32_t> _kindSlots;
    std::vector<Item> _items;
    std::vector<Instance> _instances, _batchedInstances;
    std::vector<Call> _calls;
};

}
