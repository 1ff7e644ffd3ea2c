/*
 * Finds objects and components in the running scene by name and reads their members as data, so
 * that a script can print or test them. Evaluate splits an expression, looks up the type, finds an
 * instance and follows the remaining names into the value; Holds then compares such a value with a
 * word. StateHash boils the scene down to one number, by which two runs can be compared.
 */
#include "drive/Inspection.h"

#include <ranges>

#include "drive/Words.h"
#include "platform/core/Text.h"
#include "platform/scene/Component.h"

namespace Corvantis::Drive {
namespace {

void ForEachObject(FunctionRef<void(SceneObject&)> visit) {
    for (const Ref<SceneObject> top : TopObjects()) top->ForEachInTree(visit);
}

// Without a name, an active component of the type will do. With one, the object itself is tried
// before its components, of which the first that fits is kept.
Ref<Object> FindOfType(const TypeInfo& type, std::string_view objectName) {
    Ref<Object> found;
    if (objectName.empty()) {
        VisitActiveComponents(*type.Instances, [&](Component& component) { return bool(found = component); });
    } else if (const Ref<SceneObject> object = FindNamed(objectName)) {
        if (type.Instances->Includes(*object)) return object;
        for (const auto& component : object->Components()) {
            if (!found && type.Instances->Includes(*component)) found = *component;
        }
    }
    return found;
}

DataNode Within(const DataNode& value, const std::string& key) {
    if (value.IsList()) {
        if (key == "Count") return DataNode::Integer(std::ssize(value.Items()));
        // Text that is no number becomes -1 and so fails the range check, ending in the exception
        // below.
        const double index = ParseNumber(key).value_or(-1);
        if (index >= 0 && index < value.Items().size()) return value.Items()[static_cast<size_t>(index)];
    } else if (value.IsRecord() && value.Find(key)) {
        return value[key];
    }
    throw std::invalid_argument(Format("there is no '{0}' in {1}", key, value));
}

}

Ref<SceneObject> FindNamed(std::string_view name) {
    // The slash makes names match whole: "Door" finds "Hall/Door" but not "Hall/TrapDoor".
    const std::string ending = Format("/{0}", name);
    Ref<SceneObject> found;
    ForEachObject([&](SceneObject& object) {
        // An inactive find gives way to the first active one, and an active one is never replaced.
        const bool isBetter = !found || (object.IsActive() && !found->IsActive());
        // The object's own name is compared first, which spares most objects the building of their
        // path.
        if (isBetter && name.ends_with(object.Name()) && ('/' + object.Path()).ends_with(ending)) found = object;
    });
    return found;
}

std::optional<DataNode> Evaluate(const std::string& expression) {
    const size_t colon = expression.rfind(':');
    const std::string objectName = colon == expression.npos ? "" : expression.substr(0, colon);
    std::vector<std::string> names;
    // Without a colon, npos + 1 wraps round to 0, so the whole expression is split.
    for (const auto name : std::string_view(expression).substr(colon + 1) | std::views::split('.')) {
        names.emplace_back(name.begin(), name.end());
    }
    if (names.size() < 2) throw std::invalid_argument(Format("expected Type.Member, not '{0}'", expression));
    const TypeInfo* type = FindType(names[0]);
    if (!type || !type->Instances) throw std::invalid_argument(Format("there is no type '{0}'", names[0]));

    const Ref<Object> object = FindOfType(*type, objectName);
    if (!object) return std::nullopt;
    // The object's own described type goes first, as it may be a more specific one than the type
    // that was asked for.
    DataNode value = (object->DescribedType() ? object->DescribedType() : type)->Inspect(*object, names[1]);
    for (size_t i = 2; i < names.size(); ++i) value = Within(value, names[i]);
    return value;
}

bool Holds(const DataNode& value, std::string_view comparison, const std::string& expected) {
    const std::optional<double> number = ParseNumber(expected);
    // Stays unordered when texts differ, which makes "==" false and "!=" true.
    std::partial_ordering order = std::partial_ordering::unordered;
    if (number && value.IsNumber()) {
        order = value.AsNumber() <=> *number;
    } else if (comparison != "==" && comparison != "!=") {
        throw std::invalid_argument(Format("{0} and {1} are not both numbers", value, expected));
    } else if (value.IsBool() ? ToLower(value.ToString()) == ToLower(expected) : value.ToString() == expected) {
        order = std::partial_ordering::equivalent;
    }
    if (comparison == "!=") return order != 0;
    // Reads the operator by its characters: for 3 <= 5 the order is less and the first one is '<';
    // for 5 <= 5 the trailing '=' decides.
    return (order < 0 && comparison[0] == '<') || (order > 0 && comparison[0] == '>') ||
           (order == 0 && comparison.ends_with('='));
}

uint64_t StateHash() {
    std::string state;
    ForEachObject([&](SceneObject& object) {
        // Takes the matrix's raw bytes, so the smallest difference in a pose changes the hash, as
        // does another order of objects.
        if (object.IsActive()) state.append(reinterpret_cast<const char*>(&object.LocalToWorld()), sizeof(Matrix4));
    });
    for (const auto& [typeName, member] : {std::pair("Damageable", "Health"), std::pair("Player", "Score")}) {
        const TypeInfo* type = FindType(typeName);
        if (!type) continue;
        VisitActiveComponents(*type->Instances, [&](Component& component) {
            // The separator keeps 1 and 23 apart from 12 and 3.
            state += type->Inspect(component, member).ToString() + ';';
            return false;
        });
    }
    return std::hash<std::string>()(state);
}

}
