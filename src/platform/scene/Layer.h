#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Corvantis {

class DataNode;
struct ReadContext;

inline constexpr int LayerCount = 32;

/// The layers' names by number, from "Engine.json": `Service<LayerTable>()`.
struct LayerTable {
    std::vector<std::string> Names{"Default"};
};

/// -1 for an unknown name.
int LayerFromName(std::string_view name);
/// Empty for a layer without one.
std::string_view LayerName(int layer);
/// The layer that a text in content names. Throws a ContentError.
int ReadLayer(const DataNode& node);

/// A set of layers. In content: one name, a list of names, or "Everything".
struct LayerMask {
    uint32_t Bits = 0;

    static constexpr LayerMask Everything() { return {UINT32_MAX}; }
    /// Layer numbers are taken modulo 32.
    static constexpr LayerMask Of(int layer) { return {1u << (layer & 31)}; }
    /// Empty for an unknown name.
    static LayerMask Named(std::string_view name);

    constexpr bool Contains(int layer) const { return (Bits & Of(layer).Bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {Bits & other.Bits}; }
    constexpr LayerMask operator~() const { return {~Bits}; }
    bool operator==(const LayerMask&) const = default;
};

void ReadValue(LayerMask& mask, const DataNode& node, const ReadContext& context);

}
