/*
 * Merges a content file, its templates and its children into one tree of object plans. Apply first
 * applies the templates that an object names, then the object's own members, so that these
 * override, and treats children the same way. Plans hold pointers into the parsed documents, so
 * those must stay in place while the plans are used. A stack of the nodes being applied catches a
 * file that starts from itself and limits the nesting.
 */
#include "platform/content/internal/Blueprint.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Corvantis {
namespace {

constexpr size_t MaxNesting = 96;
/// A few small files that each use the next several times could otherwise ask for any number.
constexpr int MaxObjects = 200'000;

// Made on first use, so an importer can be registered during static initialization, whatever the
// order of the source files.
std::map<std::string, Templates::Importer>& Importers() {
    static std::map<std::string, Templates::Importer> importers;
    return importers;
}

/// A record overrides only the members that it has; any other value replaces the earlier one.
void Override(Blueprint::Fields& fields, const DataNode& member) {
    // With 3 and then 5 under one key, just the 5 is left. Two records both stay, the later one
    // behind the earlier, while a number after them removes both.
    std::erase_if(fields, [&](const DataNode* earlier) {
        return earlier->Key() == member.Key() && !(earlier->IsRecord() && member.IsRecord());
    });
    fields.push_back(&member);
}

/// The nth entry with some type or name overrides the nth such entry that was there before; the rest are added.
template <class Plan>
class Overrider {
public:
    explicit Overrider(std::vector<Plan>& plans) : _plans(plans), _taken(plans.size()) {}

    Plan& Take(auto matches) {
        // Entries added by this list lie beyond _taken and are not matched again: over two earlier
        // Lights, a list of three overrides both and adds a third. The returned reference holds
        // until the next call, which may move the plans.
        for (size_t index = 0; index < _taken.size(); ++index) {
            if (_taken[index] || !matches(_plans[index])) continue;
            _taken[index] = true;
            return _plans[index];
        }
        return _plans.emplace_back();
    }

private:
    std::vector<Plan>& _plans;
    std::vector<bool> _taken;
};

void ApplyComponents(Blueprint::ObjectPlan& plan, const DataNode& list) {
    Overrider components(plan.Components);
    for (const DataNode& item : list.Items()) {
        const DataNode& type = item["Type"];
        const std::string& typeName = type.AsText();
        auto& component = components.Take([&](const auto& earlier) { return earlier.Type->AsText() == typeName; });
        component.Type = &type;
        for (const DataNode& member : item.Members()) {
            if (&member != &type) Override(component.Values, member);
        }
    }
}

}

void Blueprint::AddImporter(std::string_view extension, Templates::Importer importer) {
    Importers().emplace(extension, importer);
}

Blueprint::Blueprint(const ContentFiles& files, std::string_view name) : _files(&files) {
    ApplyFile(_root, std::string(name), nullptr);
}

const DataNode& Blueprint::Document(const std::string& name, const DataNode* askedBy) {
    if (const auto found = _documents.find(name); found != _documents.end()) return found->second;

    const AssetFile json(*_files, name, ".json");
    if (!json.Exists()) {
        for (const auto& [extension, import] : Importers()) {
            const AssetFile file(*_files, name, extension);
            if (!file.Exists()) continue;
            try {
                return _documents[name] = import(file);
            } catch (const ContentError& error) {
                // A damaged model leaves out only itself from what is built on it.
                if (!askedBy) throw;
                Log::Error("{0}", error.what());
                // The empty record is cached too, so the error is logged once for this name and
                // further uses find nothing to apply.
                return _documents[name] = DataNode::Record();
            }
        }
        if (askedBy) askedBy->Fail(Format("there is no template '{0}'", name));
    }
    return _documents[name] = DataNode::Parse(json.Read(), json.Path);
}

void Blueprint::ApplyFile(ObjectPlan& plan, const std::string& name, const DataNode* askedBy) {
    const DataNode& document = Document(name, askedBy);
    // A name yields the same node each time, so finding it on the stack means a cycle. The stack
    // is empty for the first file, so askedBy is not null when this fails.
    if (std::ranges::count(_beingApplied, &document) > 0) askedBy->Fail(Format("'{0}' starts from itself", name));
    plan.TopOfFiles.push_back(document.File());
    Apply(plan, document);
    // 'Models/Barrel' gives 'Barrel'; without a slash, npos + 1 is 0 and the whole name is taken.
    // This replaces a name that came from the file's own templates.
    if (!document.Find("Name")) plan.Name = name.substr(name.rfind('/') + 1);
}

void Blueprint::Apply(ObjectPlan& plan, const DataNode& object) {
    if (_beingApplied.size() >= MaxNesting) object.Fail("nested too deeply");
    if (++_applied > MaxObjects) object.Fail("there are too many objects");
    _beingApplied.push_back(&object);

    const DataNode* templates = object.Find("Template");
    if (templates) {
        for (const DataNode& name : templates->IsList() ? templates->Items() : std::span(templates, 1)) {
            ApplyFile(plan, name.AsText(), &name);
        }
    }
    for (const DataNode& member : object.Members()) {
        if (member.Key() == "Name") {
            plan.Name = member.AsText();
        } else if (member.Key() == "Components") {
            ApplyComponents(plan, member);
        } else if (member.Key() == "Children") {
            ApplyChildren(plan, member);
        } else if (&member != templates) {
            Override(plan.Values, member);
        }
    }
    _beingApplied.pop_back();
}

void Blueprint::ApplyChildren(ObjectPlan& plan, const DataNode& list) {
    Overrider children(plan.Children);
    for (const DataNode& item : list.Items()) {
        const DataNode* name = item.Find("Name");
        // An item without a Name matches nothing and becomes a new child.
        Apply(children.Take([&](const ObjectPlan& earlier) { return name && earlier.Name == name->AsText(); }), item);
    }
}

}
