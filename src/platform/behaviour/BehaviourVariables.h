#pragma once

#include <variant>

#include "platform/content/Values.h"
#include "platform/scene/Layer.h"

namespace Corvantis {

class Component;
class SceneObject;

/// What a variable of a behaviour tree can hold. Whole numbers are kept as floats.
using BehaviourData = std::variant<std::monostate, bool, float, std::string, Vector3, Ref<SceneObject>,
                                   std::vector<Ref<SceneObject>>, LayerMask>;

/// A variable's value as content writes it: null, true, 2.5, "text", [x, y, z], a path such as "/Creature" or "./Eye",
/// a list of paths, a list of layer names, or {"Property": "AiInfo.DistanceToPlayer"}, which reads that property of a
/// component on the tree's object every time.
struct BehaviourValue {
    BehaviourData Data;
    std::string Property;  ///< "Type.Name", when it is bound to one.
};

void ReadValue(BehaviourValue& value, const DataNode& node, const ReadContext& context);
void WriteValue(const BehaviourValue& value, DataNode& node);
void Relink(BehaviourValue& value, const CopyMap& copies);

namespace Detail {

template <class T>
T FromBehaviourData(const BehaviourData& data) {
    if constexpr (std::is_same_v<T, int32_t>) {
        return std::holds_alternative<float>(data) ? RoundToInt(std::get<float>(data)) : 0;
    } else if constexpr (std::is_same_v<T, float>) {
        if (std::holds_alternative<bool>(data)) return std::get<bool>(data) ? 1.0f : 0.0f;
        return std::holds_alternative<float>(data) ? std::get<float>(data) : 0.0f;
    } else {
        return std::holds_alternative<T>(data) ? std::get<T>(data) : T{};
    }
}

/// What a variable holds as it stands, or an empty value when it holds something else.
template <class T>
const T& ViewBehaviourData(const BehaviourData& data) {
    static const T none{};
    const T* held = std::get_if<T>(&data);
    return held ? *held : none;
}

template <class T>
BehaviourData ToBehaviourData(const T& value) {
    if constexpr (std::is_same_v<T, int32_t>) {
        return static_cast<float>(value);
    } else {
        return value;
    }
}

}

/// A named variable of one tree, which its tasks share.
class BehaviourVariable {
public:
    explicit BehaviourVariable(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    /// A variable bound to a property reads it, and ignores what is written to it.
    const BehaviourData& Get() const;
    void Set(BehaviourData data);

    template <class T>
    T Get() const {
        return Detail::FromBehaviourData<T>(Get());
    }

private:
    friend class BehaviourTree;

    /// Throws a ContentError for a property that the object lacks, or one of a type that no variable holds.
    void Bind(const SceneObject& host, const BehaviourValue& value, const DataNode* where);

    std::string _name;
    mutable BehaviourData _data;
    Ref<Component> _component;
    const PropertyInfo* _property = nullptr;
};

/// A field of a task that either holds its own value or, written {"Variable": "Name"} in content, shares the tree's
/// variable of that name. Tasks read and write it the same way in both cases.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(T value) : _value(std::move(value)) {}

    T Get() const { return _variable ? _variable->template Get<T>() : _value; }
    /// What Get() answers, without a copy, for values that are costly to copy, such as lists. It stays valid until the
    /// value is next written or, for a variable bound to a property, read.
    const T& View() const requires(!std::is_same_v<T, int32_t> && !std::is_same_v<T, float>) {
        return _variable ? Detail::ViewBehaviourData<T>(_variable->Get()) : _value;
    }
    void Set(T value) {
        if (_variable) {
            _variable->Set(Detail::ToBehaviourData(value));
        } else {
            _value = std::move(value);
        }
    }
    Shared& operator=(T value) {
        Set(std::move(value));
        return *this;
    }
    operator T() const { return Get(); }

    bool IsShared() const { return _variable != nullptr; }

    template <class U>
    friend void ReadValue(Shared<U>& shared, const DataNode& node, const ReadContext& context);

private:
    T _value{};
    BehaviourVariable* _variable = nullptr;
};

namespace Detail {

/// Where the tree that is being built keeps its variables; null when nothing is being built.
BehaviourVariable* FindBehaviourVariable(const DataNode& node);

}

template <class T>
void ReadValue(Shared<T>& shared, const DataNode& node, const ReadContext& context) {
    if (node.IsRecord() && node.Find("Variable")) {
        shared._variable = Detail::FindBehaviourVariable(node["Variable"]);
    } else {
        ReadValue(shared._value, node, context);
    }
}

}
