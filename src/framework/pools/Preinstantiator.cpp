/*
 * Walks a list of templates and counts and asks the object pool to preinstantiate each one. Awake
 * triggers this, and so can the described operation, so a list filled after Awake needs its own
 * call.
 */
#include "framework/pools/Preinstantiator.h"

#include "framework/pools/ObjectPool.h"

namespace Corvantis::Pools {

void Preinstantiator::InstanceCount::Describe(TypeBuilder<InstanceCount>& type) {
    type.Base<TemplateCount>().Field("Name", &InstanceCount::Name);
}

void Preinstantiator::Describe(TypeBuilder<Preinstantiator>& type) {
    type.Field("InstanceCounts", &Preinstantiator::InstanceCounts)
        .Operation("Preinstantiate", &Preinstantiator::Preinstantiate)
        .Operation("ClearEmptyTypes", &Preinstantiator::ClearEmptyTypes);
}

void Preinstantiator::Preinstantiate() {
    if (InstanceCounts.empty() || !ObjectPool::Instance()) return;
    for (const InstanceCount& entry : InstanceCounts) {
        if (entry.Template) {
            ObjectPool::Instance()->Preinstantiate(entry.Template, entry.Count, false);
        } else if (!entry.Name.empty()) {
            // Only an entry that once had a template carries a name, so blank entries pass
            // silently.
            Log::Warning("Unable to instantiate object '{0}'", entry.Name);
        }
    }
}

void Preinstantiator::AddInstanceCounts(std::span<const TemplateCount> counts) {
    InstanceCounts.clear();
    for (const TemplateCount& count : counts) {
        // The name is copied while the template still exists, because the warning needs it
        // afterwards.
        InstanceCounts.push_back({count, count.Template ? count.Template->Name() : ""});
    }
}

void Preinstantiator::ClearEmptyTypes() {
    std::erase_if(InstanceCounts, [](const InstanceCount& entry) { return !entry.Template; });
}

}
