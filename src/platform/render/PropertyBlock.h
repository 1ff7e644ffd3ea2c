#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Color.h"

namespace Corvantis {

class DataNode;
class Texture;
struct ReadContext;

/// Stands for the name of a shader parameter. Converts from text without allocating.
class PropertyId {
public:
    constexpr PropertyId(std::string_view name) {
        for (const char letter : name) _hash = (_hash ^ static_cast<uint8_t>(letter)) * 1099511628211u;
    }
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    bool operator==(const PropertyId&) const = default;

private:
    uint64_t _hash = 14695981039346656037u;
};

/// Values for shader parameters. Changing a value, or assigning to a block that has held as many, allocates nothing.
class PropertyBlock {
public:
    struct NumberEntry {
        PropertyId Id;
        Vector4 Value;
    };
    struct TextureEntry {
        PropertyId Id;
        Ref<Texture> Value;
    };

    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
    void SetColor(PropertyId id, Color value) { SetVector(id, value.ToVector()); }
    void SetVector(PropertyId id, Vector4 value);
    void SetTexture(PropertyId id, Ref<Texture> value);

    std::optional<float> GetFloat(PropertyId id) const;
    std::optional<Color> GetColor(PropertyId id) const;
    std::optional<Vector4> GetVector(PropertyId id) const;
    Ref<Texture> GetTexture(PropertyId id) const;

    const std::vector<NumberEntry>& Numbers() const { return _numbers; }
    const std::vector<TextureEntry>& Textures() const { return _textures; }

    bool IsEmpty() const { return _numbers.empty() && _textures.empty(); }
    void Remove(PropertyId id);
    void Clear();

private:
    std::vector<NumberEntry> _numbers;
    std::vector<TextureEntry> _textures;
};

/// A record. Each member is a number, a list of up to four, "#RRGGBB", "#RRGGBBAA" or the name of a texture. A list
/// that is too short ends in 1, as a colour should.
void ReadValue(PropertyBlock& block, const DataNode& node, const ReadContext& context);

}
