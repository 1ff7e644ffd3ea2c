/*
 * Centres its object on a box around its weighted members at each late update. The first pass
 * finds their weighted mean and the heaviest weight, which the second needs to size the box, and
 * both use the same test for who counts. When nobody does, the object stays put.
 */
#include "platform/cameras/TargetGroup.h"

#include "platform/cameras/CameraOrder.h"

namespace Corvantis {

void TargetGroup::Member::Describe(TypeBuilder<Member>& type) {
    type.Field("Target", &Member::Target).Field("Weight", &Member::Weight).Field("Radius", &Member::Radius);
}

void TargetGroup::Describe(TypeBuilder<TargetGroup>& type) {
    type.Field("Members", &TargetGroup::Members).Order(CameraOrder::Group);
}

void TargetGroup::RemoveMember(Ref<SceneObject> target) {
    const auto found = std::ranges::find(Members, target, &Member::Target);
    if (found != Members.end()) Members.erase(found);
}

void TargetGroup::LateUpdate() {
    const auto counts = [](const Member& member) { return member.Target && member.Weight > 0; };
    float total = 0, heaviest = 0;
    Vector3 sum;
    for (const Member& member : Members) {
        if (!counts(member)) continue;
        total += member.Weight;
        heaviest = std::max(heaviest, member.Weight);
        sum += member.Target->Position() * member.Weight;
    }
    if (total == 0) return;

    // The box around the members, each drawn in towards their mean by as much as it is lighter than the heaviest.
    const Vector3 mean = sum / total;
    Bounds box{mean};
    for (const Member& member : Members) {
        if (!counts(member)) continue;
        // Beside a heaviest weight of 4, a member of weight 1 reaches a quarter of the way from
        // the mean, with a quarter of its radius.
        const float share = member.Weight / heaviest;
        box.Encapsulate(Bounds{Lerp(mean, member.Target->Position(), share), Vector3(member.Radius * share)});
    }
    Host().SetPosition(box.Center);
}

}
