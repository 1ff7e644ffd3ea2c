#pragma once

#include "world/procedural/Procedural.h"

namespace Corvantis::Procedural {

/// Lets the cells hang below another object than their grid, and still find it.
class ProceduralCellContainer : public Component {
public:
    Ref<ProceduralGrid> Grid;
    Ref<SceneObject> Transform;  ///< Unset: this object.

    static void Describe(TypeBuilder<ProceduralCellContainer>& type);

    SceneObject& Root() const { return Transform ? *Transform : Host(); }
};

/// One square of the grid: a group whose generators follow from the seed of its address.
class ProceduralCell : public ProceduralGroup {
public:
    ProceduralCellAddress Address;
    float Timestamp = 0;  ///< Game time when it was made or last seen.

    static void Describe(TypeBuilder<ProceduralCell>& type);

    Ref<ProceduralCell> Cell() override { return this; }
    std::string ToString() const override { return Format("Cell [{0}]", Address.ToString()); }

    bool IsActive() const { return Host().ActiveSelf(); }
    bool IsInactive() const { return !IsActive(); }

    /// The saved data of this cell, never made here.
    ProceduralCellData* Data();
    ProceduralCellData* GetData(bool create);

    /// Its active placers, in hierarchy order, collected once.
    const std::vector<Ref<ProceduralPlacer>>& Placers();
    void PopulatePlacers();
    Ref<ProceduralPlacer> TryGetPlacer(std::string_view id);
    /// Writes every placer's objects into the grid's data.
    void Save();
    void SnapToGround();

private:
    void OnDrawGizmos() override;

    std::optional<std::vector<Ref<ProceduralPlacer>>> _placers;
};

}
