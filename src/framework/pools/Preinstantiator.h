#pragma once

#include "framework/pools/LocalObjectPool.h"
#include "platform/scene/Component.h"

namespace Corvantis::Pools {

/// Fills the pool when the scene starts, so that nothing has to be copied in the middle of play.
class Preinstantiator : public Component {
public:
    struct InstanceCount : TemplateCount {
        std::string Name;  ///< Says what is missing once the template is gone.

        static void Describe(TypeBuilder<InstanceCount>& type);
    };

    std::vector<InstanceCount> InstanceCounts;

    static void Describe(TypeBuilder<Preinstantiator>& type);

    void Preinstantiate();
    /// Replaces the list.
    void AddInstanceCounts(std::span<const TemplateCount> counts);
    void ClearEmptyTypes();

private:
    void Awake() override { Preinstantiate(); }
};

}
