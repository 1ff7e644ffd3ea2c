#pragma once

#include "platform/core/Text.h"
#include "platform/scene/SceneObject.h"

namespace Corvantis::Pools {

struct TemplateCount {
    Ref<SceneObject> Template;
    int Count = 0;

    static void Describe(TypeBuilder<TemplateCount>& type);
};

/// The bookkeeping of an ObjectPool. Free copies are stacked by name, so templates that share a name share them.
class LocalObjectPool {
public:
    /// With `tidyUnparent`, returned copies go under the owner rather than to the top of the scene.
    LocalObjectPool(SceneObject& owner, bool tidyUnparent) : _owner(owner), _tidyUnparent(tidyUnparent) {}

    /// The stack of free copies. It may hold destroyed ones.
    std::vector<Ref<SceneObject>>& GetObjectList(std::string_view name);

    /// A new copy, neither counted nor stacked. An empty name stands for the template's, here and below.
    Ref<SceneObject> CreateObject(SceneObject& original, bool active, std::string_view name = {});
    /// The latest free copy, or else a new one; none at the template's limit.
    Ref<SceneObject> GetObject(SceneObject& original, bool active, std::string_view name = {});
    /// Returning a copy a second time does nothing.
    void ReturnObject(Ref<SceneObject> object, bool unparent);
    /// These copies do not count towards the limit.
    void Preinstantiate(Ref<SceneObject> original, int count, bool active);

    bool IsPooled(Ref<SceneObject> object) const;
    /// It has been returned, and not handed out since.
    bool IsReturned(Ref<SceneObject> object) const;

    /// Caps how many copies are ever made, not how many are in use. The first is always made.
    void SetLimit(Ref<SceneObject> original, int limit) { _instanceLimits[original] = limit; }
    /// 0 when there is none.
    int GetLimit(Ref<SceneObject> original) const;

    /// Logs how many copies have been made of each template.
    void Report() const;
    /// Captures those numbers in a new Preinstantiator.
    void GeneratePreinstantiator() const;

private:
    struct Membership {
        bool MadeHere = false;
        bool Returned = false;
    };

    Ref<SceneObject> _owner;
    bool _tidyUnparent;
    std::unordered_map<std::string, std::vector<Ref<SceneObject>>, TextHash, std::equal_to<>> _objectLists;
    std::unordered_map<Ref<SceneObject>, Membership> _members;
    std::unordered_map<Ref<SceneObject>, int> _instanceLimits;
    std::vector<TemplateCount> _instanceCounts;  ///< In the order of first use.
};

}
