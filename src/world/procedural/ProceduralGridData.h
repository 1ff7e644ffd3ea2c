#pragma once

#include <map>
#include <unordered_map>

#include "platform/content/Asset.h"
#include "platform/scene/Component.h"

namespace Corvantis::Procedural {

class ProceduralObject;

/// The key of a cell: its column counts along x and its row along z.
struct ProceduralCellAddress {
    int32_t col = 0;
    int32_t row = 0;

    struct ProceduralCellAddressEqualityComparer {
        bool operator()(ProceduralCellAddress a, ProceduralCellAddress b) const { return a == b; }
        size_t operator()(ProceduralCellAddress address) const { return address.GetHashCode(); }
    };
    static constexpr ProceduralCellAddressEqualityComparer Comparer{};

    static void Describe(TypeBuilder<ProceduralCellAddress>& type);

    /// These two take the row first.
    static ProceduralCellAddress From(int32_t row, int32_t col) { return {col, row}; }
    void Set(int32_t row, int32_t col) {
        this->row = row;
        this->col = col;
    }

    bool operator==(const ProceduralCellAddress&) const = default;
    /// In wrapping arithmetic.
    int32_t GetHashCode() const {
        return static_cast<int32_t>(static_cast<uint32_t>(row) + static_cast<uint32_t>(col) * 100000u);
    }
    /// Rows first: -1, 0 or 1.
    int CompareTo(ProceduralCellAddress other) const {
        if (row != other.row) return row < other.row ? -1 : 1;
        return col == other.col ? 0 : col < other.col ? -1 : 1;
    }
    std::string ToString() const;
};

template <class T>
using AddressMap =
    std::unordered_map<ProceduralCellAddress, T, ProceduralCellAddress::ProceduralCellAddressEqualityComparer,
                       ProceduralCellAddress::ProceduralCellAddressEqualityComparer>;

/// One placed object.
struct ProceduralPlacement {
    Ref<ProceduralObject> Prefab;
    Ref<ProceduralObject> Instance;  ///< The live copy; never relied on when loaded.
    Vector3 Position;                ///< In the world.
    int32_t Seed = 0;                ///< 0: derived from the position.

    static void Describe(TypeBuilder<ProceduralPlacement>& type);

    /// None for a dead object. The template is left unset.
    static std::optional<ProceduralPlacement> CreateFrom(Ref<ProceduralObject> instance);

    bool IsPlaced() const { return static_cast<bool>(Instance); }
    /// Hands the copy back to the pool.
    bool Cleanup();
};

/// One placer's objects in one cell.
struct ProceduralPlacements {
    std::string PlacerId;
    /// None after the saving of a placer without objects.
    std::optional<std::vector<ProceduralPlacement>> Placements{std::in_place};

    static void Describe(TypeBuilder<ProceduralPlacements>& type);

    /// With `create`, one is made for an object that has none.
    ProceduralPlacement* TryGetPlacementFor(Ref<ProceduralObject> object, bool create);
    void AddPlacement(ProceduralPlacement placement);
    bool RemovePlacement(const ProceduralPlacement* placement);
    bool RemovePlacementFor(Ref<ProceduralObject> object);
    bool MovePlacementTo(const ProceduralPlacement* placement, ProceduralPlacements* target);
    void ClearInstances();
};

/// The data of one cell.
struct ProceduralCellData {
    ProceduralCellAddress Address;
    std::vector<ProceduralPlacements> Placements;

    static void Describe(TypeBuilder<ProceduralCellData>& type);

    ProceduralCellData() = default;
    ProceduralCellData(const ProceduralCellData& other) : Address(other.Address), Placements(other.Placements) {}
    ProceduralCellData& operator=(const ProceduralCellData& other);

    /// The last of those with an id wins.
    const std::map<std::string, size_t, std::less<>>& PlacementsLookup();
    void PopulatePlacementsLookup();
    /// With `create`, a missing one is added.
    ProceduralPlacements* TryGetPlacements(std::string_view id, bool create);
    ProceduralPlacements* GetPlacements(std::string_view id, bool create) { return TryGetPlacements(id, create); }
    ProceduralPlacements& AddPlacements(std::string_view id);

private:
    std::optional<std::map<std::string, size_t, std::less<>>> _placementsLookup;
};

/// What the baker placed in each cell of a grid, so that the game re-creates it without drawing, filtering or probing
/// the ground.
class ProceduralGridData : public Asset {
public:
    std::vector<ProceduralCellData> CellData;  ///< In the order of addition.

    static void Describe(TypeBuilder<ProceduralGridData>& type);

    /// The last of those with an address wins.
    const AddressMap<size_t>& CellDataLookup();
    void PopulateCellDataLookup();
    /// With `create`, a missing one is added.
    ProceduralCellData* TryGetCellData(ProceduralCellAddress address, bool create);
    ProceduralCellData* GetCellData(ProceduralCellAddress address, bool create) {
        return TryGetCellData(address, create);
    }
    ProceduralCellData& AddCellData(ProceduralCellAddress address);
    void Cleanup();
    /// Forgets every live copy.
    void ClearInstances();

private:
    std::optional<AddressMap<size_t>> _cellDataLookup;
};

}
