/*
 * Turns content into the values of tree variables and back, and lets a variable either hold its
 * data or mirror a property of a component. ReadValue picks the kind from the shape of the node
 * alone. Bind checks a property once, and Get then reads it afresh on every call.
 */
#include "platform/behaviour/BehaviourVariables.h"

#include "platform/scene/Component.h"

namespace Corvantis {

namespace {

bool IsPath(std::string_view text) {
    return text.starts_with('.') || text.starts_with('/');
}

bool IsPathList(const DataNode& node) {
    // The first item decides for the whole list, which must not be empty.
    return node.Items().front().IsText() && IsPath(node.Items().front().AsText());
}

template <class T>
bool Reads(const PropertyInfo& property, Object* self, BehaviourData* data) {
    // The type must match exactly; nothing is converted. Without data it stops before touching
    // self, which may then be null.
    if (*property.Type != typeid(T)) return false;
    if (!data) return true;
    T value{};
    property.Read(self, &value);
    *data = Detail::ToBehaviourData(value);
    return true;
}

/// Into one of the kinds that a variable holds. Without `data`, only whether it can.
bool ReadProperty(const PropertyInfo& property, Object* self, BehaviourData* data) {
    return Reads<bool>(property, self, data) || Reads<float>(property, self, data) ||
           Reads<int32_t>(property, self, data) || Reads<Vector3>(property, self, data) ||
           Reads<std::string>(property, self, data) || Reads<Ref<SceneObject>>(property, self, data);
}

}

void ReadValue(BehaviourValue& value, const DataNode& node, const ReadContext& context) {
    value = {};
    if (node.IsNull()) return;
    if (node.IsBool()) {
        value.Data = node.AsBool();
    } else if (node.IsNumber()) {
        // Whole numbers become floats too, so 2 is held as 2.0.
        value.Data = node.AsFloat();
    } else if (node.IsText()) {
        if (IsPath(node.AsText())) {
            Ref<SceneObject> object;
            ReadValue(object, node, context);
            value.Data = object;
        } else {
            value.Data = node.AsText();
        }
    } else if (node.IsRecord()) {
        ReadValue(value.Property, node["Property"], context);
    } else if (node.Items().empty()) {
        // An empty list gives no hint of its kind and counts as a list of objects. This test must
        // precede those that look at the first item.
        value.Data = std::vector<Ref<SceneObject>>();
    } else if (node.Items().front().IsNumber()) {
        Vector3 vector;
        ReadValue(vector, node, context);
        value.Data = vector;
    } else if (IsPathList(node)) {
        std::vector<Ref<SceneObject>> objects;
        ReadValue(objects, node, context);
        value.Data = std::move(objects);
    } else {
        // What remains is a list of texts that do not start with '.' or '/', read as layer names.
        LayerMask mask;
        ReadValue(mask, node, context);
        value.Data = mask;
    }
}

void WriteValue(const BehaviourValue& value, DataNode& node) {
    if (!value.Property.empty()) {
        node = DataNode::Record();
        node.Set("Property", DataNode::Text(value.Property));
        return;
    }
    std::visit(
        [&]<class T>(const T& data) {
            if constexpr (std::is_same_v<T, LayerMask>) {
                node = DataNode::Integer(data.Bits);
            } else if constexpr (!std::is_same_v<T, std::monostate>) {
                WriteValue(data, node);
            }
        },
        value.Data);
}

void Relink(BehaviourValue& value, const CopyMap& copies) {
    // Only these two kinds refer to objects, so the others need no relinking.
    if (auto* object = std::get_if<Ref<SceneObject>>(&value.Data)) Relink(*object, copies);
    if (auto* objects = std::get_if<std::vector<Ref<SceneObject>>>(&value.Data)) Relink(*objects, copies);
}

const BehaviourData& BehaviourVariable::Get() const {
    // For a bound variable _data is just a cache, refreshed here, which is why it is mutable. Once
    // the component is gone the variable reads as empty instead of keeping its last value.
    if (_property) {
        if (_component) {
            ReadProperty(*_property, _component.Get(), &_data);
        } else {
            _data = {};
        }
    }
    return _data;
}

void BehaviourVariable::Set(BehaviourData data) {
    if (!_property) _data = std::move(data);
}

void BehaviourVariable::Bind(const SceneObject& host, const BehaviourValue& value, const DataNode* where) {
    const auto fail = [&](std::string problem) {
        if (where) where->Fail(problem);
        throw ContentError(problem);
    };
    // Clears any earlier binding, as Awake may bind one name twice: first to the asset's value,
    // then to the component's.
    _component = nullptr;
    _property = nullptr;
    _data = value.Data;
    if (value.Property.empty()) return;

    // "AiInfo.DistanceToPlayer" has its dot at 6 and splits into "AiInfo" and "DistanceToPlayer".
    // Without a dot the whole text is looked up as a type, and the check below refuses it.
    const size_t dot = value.Property.find('.');
    const TypeInfo* type = FindType(std::string_view(value.Property).substr(0, dot));
    if (!type || !type->IsComponent || dot == std::string::npos) {
        fail(Format("'{0}' names no property of a component", value.Property));
    }
    for (const auto& component : host.Components()) {
        // Goes on after a match, so the last matching component is the one that is bound.
        if (type->Instances->Includes(*component)) _component = component.get();
    }
    const PropertyInfo* property = type->FindProperty(value.Property.substr(dot + 1));
    // The null arguments make this a test of the property's type alone.
    if (!_component || !property || !ReadProperty(*property, nullptr, nullptr)) {
        fail(Format("{0} has no {1} that a variable can hold", host.Path(), value.Property));
    }
    // Set last, so a failed Bind leaves no property bound.
    _property = property;
}

}
