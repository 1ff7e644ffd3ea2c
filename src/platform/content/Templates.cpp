/*
 * Loads templates into the asset cache and resolves references in content to the identity of an
 * object or component. The text before a reference's colon finds an object, by a path through the
 * read context or by the name of a template, and the text after it narrows the choice among that
 * object's components. Building a template reads its fields, which may refer to other templates
 * and so lead back into Load.
 */
#include "platform/content/Templates.h"

#include <charconv>

#include "platform/content/internal/AssetCache.h"
#include "platform/content/internal/TreeBuilder.h"
#include "platform/scene/Component.h"

namespace Corvantis {
namespace {

/// The part of a reference after the colon: "Type" or "Type[1]".
struct ComponentChoice {
    const Kind* Type = nullptr;
    int Index = 0;
};

ComponentChoice ReadChoice(std::string_view text, const DataNode& where) {
    const std::string_view name = text.substr(0, text.find('['));
    const TypeInfo* type = FindType(name);
    if (!type || !type->Instances) where.Fail(Format("there is no component '{0}'", name));

    ComponentChoice choice{type->Instances};
    if (name.size() == text.size()) return choice;
    // For "Type[1]" parsing starts behind the bracket and stops at "]", which must be all that is
    // left, so "Type[1]x" fails.
    const char* end = std::from_chars(text.data() + name.size() + 1, text.data() + text.size(), choice.Index).ptr;
    if (text.substr(end - text.data()) != "]") where.Fail(Format("'{0}' is not of the form Type[1]", text));
    return choice;
}

SceneObject& FindNamed(std::string_view name, const DataNode& where, const ReadContext& context) {
    if (name.starts_with('.') || name.starts_with('/')) {
        if (!context.FindObject) where.Fail("only scenes and templates can name objects by their paths");
        return context.FindObject(name, where);
    }
    SceneObject* root = nullptr;
    LoadFor(where, [&] { root = &Templates::Load(name); });
    return *root;
}

}

SceneObject& Templates::Load(std::string_view name) {
    AssetCache& cache = Service<AssetCache>();
    const TypeInfo* type = &TypeOf<SceneObject>();
    if (!cache.Find(name, type)) {
        // Made before anything is added to the cache, so a blueprint that throws leaves no entry
        // behind.
        const Blueprint blueprint(Service<ContentFiles>(), name);
        cache.Transact([&] {
            const auto root = std::make_shared<SceneObject>();
            // Added while still empty: a field that names this same template then finds the entry,
            // where it would otherwise start the same load again.
            cache.Add(name, type, root);
            BuildTemplate(blueprint, *root);
        });
    }
    return static_cast<SceneObject&>(*cache.Find(name, type));
}

void Templates::AddImporter(std::string_view extension, Importer importer) {
    Blueprint::AddImporter(extension, importer);
}

Handle Detail::ReadSceneReference(const DataNode& node, const ReadContext& context, const Kind& kind) {
    return node.IsNull() ? Handle() : ReadSceneReference(node.AsText(), node, context, kind);
}

Handle Detail::ReadSceneReference(std::string_view text, const DataNode& where, const ReadContext& context,
                                  const Kind& kind) {
    const size_t colon = text.find(':');
    SceneObject& object = FindNamed(text.substr(0, colon), where, context);
    ComponentChoice choice = colon == text.npos ? ComponentChoice() : ReadChoice(text.substr(colon + 1), where);
    // Without a type after the colon the object itself is preferred, and its components are tried
    // when it is not of the wanted kind.
    if (!choice.Type && kind.Includes(object)) return object.Identity();

    for (const auto& component : object.Components()) {
        const bool fits = kind.Includes(*component) && (!choice.Type || choice.Type->Includes(*component));
        // The index counts down on fitting components alone, because && skips the decrement for
        // the others. With [1] the first that fits lowers it to 0 and the second is returned.
        if (fits && choice.Index-- == 0) return component->Identity();
    }
    where.Fail(Format("there is no {0} at '{1}'", kind.Name(), text));
}

}
