#pragma once

#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>

#include "platform/content/TypeInfo.h"
#include "platform/core/EnumNames.h"
#include "platform/core/FunctionRef.h"
#include "platform/math/Curve.h"
#include "platform/math/Geometry.h"
#include "platform/math/Quaternion.h"

// The types that a described field may have. To add one, overload ReadValue in this namespace; also WriteValue if it
// is to be saved or printed, and Relink if it holds references.

namespace Corvantis {

class SceneObject;

struct ReadContext {
    /// Follows a path such as "./Model" from the object that is being read. Empty outside scenes and templates.
    std::function<SceneObject&(std::string_view path, const DataNode& where)> FindObject;
    bool SkipUnknownFields = false;
    /// When set, a field that cannot be read keeps the value that it had, and an item of a list that cannot be read is
    /// left out: each is noted here in place of failing.
    std::vector<std::string>* Problems = nullptr;

    /// Runs `read`, and notes a ContentError in Problems when there are any. False when it was noted.
    bool Tolerate(FunctionRef<void()> read) const;
};

/// From each object of a tree to its counterpart in a copy. One sorted list, so that a copy from a pool's template
/// costs one allocation here however large the tree is.
class CopyMap {
public:
    /// For a tree of this many objects and components.
    explicit CopyMap(size_t count) { _copies.reserve(count); }

    void Add(const Object& original, const Object& copy) {
        _copies.emplace_back(original.Identity().Bits(), copy.Identity());
    }
    /// Once everything has been added, before the first Find.
    void Seal() { std::ranges::sort(_copies, {}, &std::pair<uint64_t, Handle>::first); }
    /// Anything outside the tree stands for itself.
    Handle Find(Handle original) const;

private:
    std::vector<std::pair<uint64_t, Handle>> _copies;
};

template <class T>
concept Described = requires {
    &T::Describe;
};

namespace Detail {

int ReadEnum(const DataNode& node, std::span<const std::string_view> names);
Handle ReadSceneReference(const DataNode& node, const ReadContext& context, const Kind& kind);
Handle ReadSceneReference(std::string_view text, const DataNode& where, const ReadContext& context, const Kind& kind);
Handle ReadAssetReference(const DataNode& node, const TypeInfo& type);

template <class T>
auto* Erase(T& self) {
    using Root = std::conditional_t<std::is_const_v<T>, const Object, Object>;
    return static_cast<std::conditional_t<std::is_base_of_v<Object, T>, Root, T>*>(&self);
}

}

void ReadValue(bool& value, const DataNode& node, const ReadContext& context);
/// Also "Infinity" and "-Infinity".
void ReadValue(float& value, const DataNode& node, const ReadContext& context);
void ReadValue(std::string& value, const DataNode& node, const ReadContext& context);
/// A list of numbers, or one number for all of them.
void ReadValue(Vector2& value, const DataNode& node, const ReadContext& context);
void ReadValue(Vector3& value, const DataNode& node, const ReadContext& context);
void ReadValue(Vector4& value, const DataNode& node, const ReadContext& context);
void ReadValue(Vector2Int& value, const DataNode& node, const ReadContext& context);
/// Euler angles in degrees.
void ReadValue(Quaternion& value, const DataNode& node, const ReadContext& context);
/// "#RRGGBB", "#RRGGBBAA", or three or four numbers.
void ReadValue(Color& value, const DataNode& node, const ReadContext& context);
/// [x, y, width, height].
void ReadValue(Rect& value, const DataNode& node, const ReadContext& context);
/// {"Center": ..., "Size": ...}.
void ReadValue(Bounds& value, const DataNode& node, const ReadContext& context);
/// A constant, or keys [time, value], joined by straight lines, or [time, value, slope] or [time, value, in, out].
void ReadValue(Curve& value, const DataNode& node, const ReadContext& context);
/// One "#RRGGBB", or keys [time, colour].
void ReadValue(Gradient& value, const DataNode& node, const ReadContext& context);
/// Kept as it was written, to be read later.
void ReadValue(DataNode& value, const DataNode& node, const ReadContext& context);

template <std::integral T>
void ReadValue(T& value, const DataNode& node, const ReadContext&) {
    using Limits = std::numeric_limits<T>;
    value = static_cast<T>(node.AsInteger(Limits::min(), std::min<uint64_t>(Limits::max(), INT64_MAX)));
}

/// By name, or by the number of a named value.
template <class T>
requires std::is_enum_v<T>
void ReadValue(T& value, const DataNode& node, const ReadContext&) {
    value = static_cast<T>(Detail::ReadEnum(node, EnumNames<T>()));
}

template <Described T>
void ReadValue(T& value, const DataNode& node, const ReadContext& context) {
    TypeOf<T>().ReadFields(Detail::Erase(value), node, context);
}

/// null; an object of the same file by its path (".", "./Child", "../Sibling", "/FromTheTop"), optionally followed by
/// ":Type" or ":Type[1]" to choose among its components; or the name of an asset or template.
template <class T>
void ReadValue(Ref<T>& value, const DataNode& node, const ReadContext& context) {
    if constexpr (std::is_base_of_v<Asset, T>) {
        value = Ref<T>::FromIdentity(Detail::ReadAssetReference(node, TypeOf<T>()));
    } else {
        value = Ref<T>::FromIdentity(Detail::ReadSceneReference(node, context, KindOf<T>));
    }
}

template <class T>
void ReadValue(std::vector<T>& list, const DataNode& node, const ReadContext& context) {
    list.clear();
    list.reserve(node.Items().size());
    for (const DataNode& item : node.Items()) {
        T value{};
        if (context.Tolerate([&] { ReadValue(value, item, context); })) list.push_back(std::move(value));
    }
}

/// Adds to the entries that it has.
template <class T, class Less>
void ReadValue(std::map<std::string, T, Less>& map, const DataNode& node, const ReadContext& context) {
    for (const DataNode& member : node.Members()) ReadValue(map[member.Key()], member, context);
}

template <class T>
void ReadValue(std::optional<T>& value, const DataNode& node, const ReadContext& context) {
    if (node.IsNull()) return value.reset();
    if (!value) value.emplace();
    ReadValue(*value, node, context);
}

void WriteValue(Vector2 value, DataNode& node);
void WriteValue(Vector3 value, DataNode& node);
void WriteValue(Vector4 value, DataNode& node);
void WriteValue(Quaternion value, DataNode& node);
void WriteValue(Color value, DataNode& node);

/// A type that has no written form gives null.
template <class T>
void WriteValue([[maybe_unused]] const T& value, [[maybe_unused]] DataNode& node) {
    if constexpr (std::same_as<T, bool>) {
        node = DataNode::Bool(value);
    } else if constexpr (std::integral<T>) {
        node = DataNode::Integer(static_cast<int64_t>(value));
    } else if constexpr (std::floating_point<T>) {
        node = DataNode::Float(static_cast<float>(value));
    } else if constexpr (std::is_enum_v<T>) {
        node = DataNode::Enumerator(static_cast<int>(value), EnumToString(value));
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        node = DataNode::Text(std::string(value));
    } else if constexpr (Described<T>) {
        TypeOf<T>().WriteFields(Detail::Erase(value), node);
    }
}

template <class T>
void WriteValue(const Ref<T>& value, DataNode& node) {
    if (value) node = DataNode::Text(value.ToString());
}

template <class T>
void WriteValue(const std::vector<T>& list, DataNode& node) {
    node = DataNode::List();
    for (const T& item : list) WriteValue(item, node.Append({}));
}

template <class T>
void WriteValue(const std::optional<T>& value, DataNode& node) {
    if (value) WriteValue(*value, node);
}

/// Re-points the references within a value that has just been copied.
template <class T>
void Relink([[maybe_unused]] T& value, [[maybe_unused]] const CopyMap& copies) {
    if constexpr (Described<T>) TypeOf<T>().CopyFields(Detail::Erase(value), Detail::Erase(value), copies);
}

template <class T>
void Relink(Ref<T>& value, const CopyMap& copies) {
    value = Ref<T>::FromIdentity(copies.Find(value.Identity()));
}

template <class T>
void Relink(std::vector<T>& list, const CopyMap& copies) {
    if constexpr (std::is_class_v<T>) {
        for (T& item : list) Relink(item, copies);
    }
}

template <class T, class Less>
void Relink(std::map<std::string, T, Less>& map, const CopyMap& copies) {
    for (auto& [key, item] : map) Relink(item, copies);
}

template <class T>
void Relink(std::optional<T>& value, const CopyMap& copies) {
    if (value) Relink(*value, copies);
}

namespace Detail {

template <class T>
struct ValueFunctions {
    static std::shared_ptr<void> Create() {
        return {static_cast<void*>(new T()), +[](void* value) { delete static_cast<T*>(value); }};
    }
    static void Read(void* value, const DataNode& node, const ReadContext& context) {
        ReadValue(*static_cast<T*>(value), node, context);
    }
    static void Write(const void* value, DataNode& node) { WriteValue(*static_cast<const T*>(value), node); }
    static void Copy(void* to, const void* from, const CopyMap& copies) {
        if (to != from) *static_cast<T*>(to) = *static_cast<const T*>(from);
        Relink(*static_cast<T*>(to), copies);
    }
};

}

template <class T>
inline constexpr ValueType ValueTypeOf{typeid(T), &Detail::ValueFunctions<T>::Create, &Detail::ValueFunctions<T>::Read,
                                       &Detail::ValueFunctions<T>::Write, &Detail::ValueFunctions<T>::Copy};

}
