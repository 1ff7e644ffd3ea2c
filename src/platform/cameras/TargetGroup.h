#pragma once

#include "platform/scene/Component.h"

namespace Corvantis {

/// Keeps its object in the middle of its members, for a virtual camera to follow or look at. A member's say shrinks
/// smoothly with its weight, so one can be faded in and out without a jolt.
class TargetGroup : public Component {
public:
    struct Member {
        Ref<SceneObject> Target;
        float Weight = 1;
        float Radius = 0;

        static void Describe(TypeBuilder<Member>& type);
    };

    std::vector<Member> Members;

    static void Describe(TypeBuilder<TargetGroup>& type);

    void AddMember(Ref<SceneObject> target, float weight, float radius) { Members.push_back({target, weight, radius}); }
    /// Its first entry, if it has one.
    void RemoveMember(Ref<SceneObject> target);

private:
    void LateUpdate() override;
};

}
