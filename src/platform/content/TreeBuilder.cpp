/*
 * Builds a tree of objects from a blueprint in two passes over the same plan. The first makes the
 * objects and attaches their components, and the second reads the components' fields, whose
 * references may point anywhere in the finished tree. The second pass finds what the first made by
 * position, so both must keep to the order of the plan. While it descends it keeps the line of
 * ancestors, from which relative paths are followed.
 */
#include "platform/content/internal/TreeBuilder.h"

#include "platform/scene/internal/SceneGraph.h"

namespace Corvantis {
namespace {

using ObjectPlan = Blueprint::ObjectPlan;

template <class T>
T Read(const DataNode& node) {
    T value{};
    // The empty context has no lookup for paths and nowhere to note problems, so a bad value
    // throws.
    ReadValue(value, node, {});
    return value;
}

void ReadObjectField(SceneObject& object, const DataNode& field) {
    const std::string& key = field.Key();
    if (key == "Position") return object.SetLocalPosition(Read<Vector3>(field));
    if (key == "Rotation") return object.SetLocalRotation(Read<Quaternion>(field));
    if (key == "Scale") return object.SetLocalScale(Read<Vector3>(field));
    if (key == "Active") return object.SetActive(field.AsBool());
    if (key == "Layer") return object.SetLayer(ReadLayer(field));
    if (key == "Tag") return object.SetTag(field.AsText());
    field.Fail("an object has no such field");
}

/// Makes every object and component first, so that the fields can refer to any of them.
void MakeObjects(const ObjectPlan& plan, SceneObject& object) {
    object.SetName(plan.Name);
    for (const DataNode* field : plan.Values) ReadObjectField(object, *field);
    for (const Blueprint::ComponentPlan& component : plan.Components) {
        const TypeInfo* type = FindType(component.Type->AsText());
        if (!type || !type->IsComponent || !type->Construct) {
            component.Type->Fail(Format("there is no component '{0}'", *component.Type));
        }
        SceneGraph::Attach(object, *type);
    }
    for (const ObjectPlan& child : plan.Children) {
        SceneObject& below = SceneGraph::Adopt(object, std::make_unique<SceneObject>());
        // The child takes its parent's layer before its own plan is applied, so a Layer field of
        // its own still wins. The parent's layer is settled by then, as its values are read before
        // its children are made.
        below.SetLayer(object.Layer());
        MakeObjects(child, below);
    }
}

class FieldReader {
public:
    void ReadTree(const ObjectPlan& plan, SceneObject& object) {
        _ancestry.push_back({plan, object});
        for (size_t index = 0; index < plan.Components.size(); ++index) {
            // Relies on Components() holding the attached components in the order of the plan.
            for (const DataNode* field : plan.Components[index].Values) ReadField(*object.Components()[index], *field);
        }
        for (int index = 0; index < std::ssize(plan.Children); ++index) {
            ReadTree(plan.Children[index], object.Child(index));
        }
        _ancestry.pop_back();
    }

private:
    struct Level {
        const ObjectPlan& Plan;
        SceneObject& Made;
    };

    void ReadField(Component& component, const DataNode& field) const {
        const TypeInfo& type = *component.DescribedType();
        // A type that describes a field called "Enabled" gets the value itself; otherwise it
        // switches the component on or off.
        if (field.Key() == "Enabled" && !type.FindField("Enabled")) return component.SetEnabled(field.AsBool());
        // The cast matters because the pointer is passed on as void*, and the described fields
        // expect it to have been an Object*.
        type.ReadField(static_cast<Object*>(&component), field, _context);
    }

    // Leading steps move along the ancestors, and what remains is searched for below the level
    // reached. From an object at depth 2, "../Sibling" goes to depth 1 and then finds "Sibling"
    // there.
    SceneObject& Follow(std::string_view path, const DataNode& where) const {
        const auto fail = [&, path] { where.Fail(Format("there is no object '{0}'", path)); };
        size_t depth = _ancestry.size() - 1;
        // A leading slash climbs to the nearest level that is the top of the file in which the
        // reference is written, or else to the root. A path inside a nested template thus starts
        // from that template's own top.
        if (path.starts_with('/')) {
            while (depth > 0 && std::ranges::count(_ancestry[depth].Plan.TopOfFiles, where.File()) == 0) --depth;
        }
        while (!path.empty()) {
            const std::string_view step = path.substr(0, path.find('/'));
            if (!step.empty() && step != "." && step != "..") break;
            // The root has no parent. Failing here throws before the wrapped depth could be used
            // as an index.
            if (step == ".." && depth-- == 0) fail();
            // The last step has no slash behind it, so the length to remove is capped at what is
            // left.
            path.remove_prefix(std::min(step.size() + 1, path.size()));
        }

        SceneObject& start = _ancestry[depth].Made;
        const Ref<SceneObject> found = path.empty() ? start : start.Find(path);
        // The container of a scene is not an object that content can refer to, so a path that ends
        // at it counts as not found.
        if (!found || SceneGraph::IsContainer(*found)) fail();
        return *found;
    }

    std::vector<Level> _ancestry;
    // The lambda holds this, so a reader must not be copied or moved while its context is in use.
    ReadContext _context{
        [this](std::string_view path, const DataNode& where) -> SceneObject& { return Follow(path, where); }};
};

}

void BuildSceneContents(const Blueprint& blueprint, SceneObject& container) {
    const ObjectPlan& top = blueprint.Root();
    // Both checks come before anything is built, so a scene refused here leaves the container
    // untouched.
    if (!top.Values.empty()) top.Values.front()->Fail("a scene has only Children and a Template");
    if (!top.Components.empty()) top.Components.front().Type->Fail("a scene has only Children and a Template");
    BuildTemplate(blueprint, container);
}

void BuildTemplate(const Blueprint& blueprint, SceneObject& root) {
    MakeObjects(blueprint.Root(), root);
    FieldReader().ReadTree(blueprint.Root(), root);
}

}
