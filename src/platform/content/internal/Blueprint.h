#pragma once

#include <map>

#include "platform/content/DataNode.h"
#include "platform/content/Templates.h"

namespace Corvantis {

/// A scene or template as plain data, with every "Template" expanded and every override applied. Making one touches no
/// object or service, so it can be done on another thread.
class Blueprint {
public:
    /// Members of records in the order in which they are to be read.
    using Fields = std::vector<const DataNode*>;

    struct ComponentPlan {
        const DataNode* Type;
        Fields Values;
    };

    struct ObjectPlan {
        std::string Name;
        Fields Values;
        std::vector<ComponentPlan> Components;
        std::vector<ObjectPlan> Children;
        std::vector<std::string_view> TopOfFiles;  ///< Paths that start with "/" in these files start here.
    };

    /// Throws a ContentError.
    Blueprint(const ContentFiles& files, std::string_view name);

    const ObjectPlan& Root() const { return _root; }

    static void AddImporter(std::string_view extension, Templates::Importer importer);

private:
    const DataNode& Document(const std::string& name, const DataNode* askedBy);
    void ApplyFile(ObjectPlan& plan, const std::string& name, const DataNode* askedBy);
    void Apply(ObjectPlan& plan, const DataNode& object);
    void ApplyChildren(ObjectPlan& plan, const DataNode& list);

    const ContentFiles* _files;
    std::map<std::string, DataNode> _documents;
    std::vector<const DataNode*> _beingApplied;
    int _applied = 0;
    ObjectPlan _root;
};

}
