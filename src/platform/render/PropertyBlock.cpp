/*
 * Keeps shader parameters in two flat lists, one of numbers and one of textures, searched in order
 * by the hash that stands for a name. Floats and colours are stored as four-component vectors, so
 * the getters differ only in how they read an entry. `ReadValue` fills a block from data and picks
 * the setter by the form of each member.
 */
#include "platform/render/PropertyBlock.h"

#include "platform/render/Texture.h"

namespace Corvantis {
namespace {

template <class Entries>
auto* Find(Entries& entries, PropertyId id) {
    // The pointer given out leads into the list, so it holds only until entries are added or
    // removed.
    const auto found = std::ranges::find(entries, id, &Entries::value_type::Id);
    return found == entries.end() ? nullptr : &found->Value;
}

template <class Entry, class Value>
void Store(std::vector<Entry>& entries, PropertyId id, const Value& value) {
    // Overwriting in place keeps each id unique within its list, so the first match is the only
    // one.
    if (Value* existing = Find(entries, id)) {
        *existing = value;
    } else {
        entries.push_back({id, value});
    }
}

}

void PropertyBlock::SetVector(PropertyId id, Vector4 value) {
    Store(_numbers, id, value);
}

void PropertyBlock::SetTexture(PropertyId id, Ref<Texture> value) {
    Store(_textures, id, value);
}

// Takes x, where `SetFloat` puts its value; for a parameter set as a colour that is the red.
std::optional<float> PropertyBlock::GetFloat(PropertyId id) const {
    const Vector4* value = Find(_numbers, id);
    return value ? std::optional(value->x) : std::nullopt;
}

std::optional<Color> PropertyBlock::GetColor(PropertyId id) const {
    const Vector4* value = Find(_numbers, id);
    return value ? std::optional(Color{value->r, value->g, value->b, value->a}) : std::nullopt;
}

std::optional<Vector4> PropertyBlock::GetVector(PropertyId id) const {
    const Vector4* value = Find(_numbers, id);
    return value ? std::optional(*value) : std::nullopt;
}

Ref<Texture> PropertyBlock::GetTexture(PropertyId id) const {
    const Ref<Texture>* value = Find(_textures, id);
    return value ? *value : Ref<Texture>();
}

void PropertyBlock::Remove(PropertyId id) {
    // One id can stand in both lists, as setting a texture does not drop a number of the same
    // name, so both are searched.
    const auto matches = [id](const auto& entry) { return entry.Id == id; };
    std::erase_if(_numbers, matches);
    std::erase_if(_textures, matches);
}

void PropertyBlock::Clear() {
    _numbers.clear();
    _textures.clear();
}

void ReadValue(PropertyBlock& block, const DataNode& node, const ReadContext& context) {
    for (const DataNode& member : node.Members()) {
        if (member.IsNumber()) {
            block.SetFloat(member.Key(), member.AsFloat());
        } else if (member.IsList()) {
            // Must come before the loop, which would write past the vector's fourth component.
            if (member.Items().size() > 4) member.Fail("expected at most four numbers");
            // The list [1, 0.5] becomes {1, 0.5, 0, 1}. A bare number differs from a list of one:
            // 5 gives {5, 0, 0, 0}, but [5] gives {5, 0, 0, 1}.
            Vector4 vector{0, 0, 0, 1};
            for (int i = 0; const DataNode& item : member.Items()) vector[i++] = item.AsFloat();
            block.SetVector(member.Key(), vector);
        } else if (member.AsText().starts_with('#')) {
            Color color;
            ReadValue(color, member, context);
            block.SetColor(member.Key(), color);
        } else {
            Ref<Texture> texture;
            ReadValue(texture, member, context);
            block.SetTexture(member.Key(), texture);
        }
    }
}

}
