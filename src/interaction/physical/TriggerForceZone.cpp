/*
 * Keeps a list of the colliders inside a trigger and pushes their bodies in each physics step.
 * Enter and exit events maintain the list, and a periodic check drops entries that vanished or
 * went inactive without an exit. The filter applies only on entering, so a later change of mask or
 * tags leaves listed colliders in place. A body is pushed once for each of its listed colliders.
 */
#include "interaction/physical/TriggerForceZone.h"

#include "framework/debugging/DebugUtil.h"
#include "framework/extensions/ListExtensions.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace Corvantis::Physical {

void TriggerOverlaps::Describe(TypeBuilder<TriggerOverlaps>& type) {
    type.Field("IncludeMask", &TriggerOverlaps::IncludeMask)
        .Field("IncludeTags", &TriggerOverlaps::IncludeTags)
        .Property("Overlaps", &TriggerOverlaps::Overlaps);
}

bool TriggerOverlaps::IsIncluded(const Collider& collider) {
    if (IncludeMask.Contains(collider.Host().Layer())) return true;
    // The pattern is reached only by colliders that the mask rejects. An empty one must stop here,
    // as an empty expression could match every tag.
    if (IncludeTags.empty()) return false;
    _includeTagsPattern.Compile(IncludeTags, Regex::Case::Match, *this);
    return _includeTagsPattern.IsMatch(collider.Host().Tag());
}

void TriggerOverlaps::ValidateOverlaps() {
    // Backwards, so that a removal disturbs only positions already tested. Testing before the
    // decrement ends the loop at 0 without wrapping the unsigned index.
    for (size_t index = _overlaps.size(); index-- > 0;) {
        if (!_overlaps[index] || !_overlaps[index]->Host().IsActive()) ListExtensions::FastRemoveAt(_overlaps, index);
    }
}

void TriggerOverlaps::OnTriggerEnter(Collider& other) {
    if (!IsIncluded(other)) return;
    // The base class has no periodic check, so stale entries are cleared whenever a new one comes
    // in.
    ValidateOverlaps();
    if (!ListExtensions::ContainsReference(_overlaps, other)) _overlaps.push_back(other);
}

void TriggerOverlaps::OnTriggerExit(Collider& other) {
    ListExtensions::FastRemoveReference(_overlaps, other);
}

void TriggerForceZone::Describe(TypeBuilder<TriggerForceZone>& type) {
    type.Base<TriggerOverlaps>()
        .Field("Force", &TriggerForceZone::Force)
        .Field("ApplyAngleVariation", &TriggerForceZone::ApplyAngleVariation)
        .Field("AngleVariation", &TriggerForceZone::AngleVariation)
        .Field("ApplyLateralAttraction", &TriggerForceZone::ApplyLateralAttraction)
        .Field("LateralAttractionMagnitude", &TriggerForceZone::LateralAttractionMagnitude)
        .Field("LateralAttractionForDistance", &TriggerForceZone::LateralAttractionForDistance)
        .Field("SpeedLimit", &TriggerForceZone::SpeedLimit)
        .Field("ApplyForceAtTriggerHeight", &TriggerForceZone::ApplyForceAtTriggerHeight)
        .Field("ValidationInterval", &TriggerForceZone::ValidationInterval)
        .Field("ShowDebugInfo", &TriggerForceZone::ShowDebugInfo);
}

void TriggerForceZone::PhysicsUpdate() {
    if (Time::Now() >= _nextValidationTime) {
        ValidateOverlaps();
        _nextValidationTime = Time::Now() + ValidationInterval;
    }
    for (const Ref<Collider> collider : Overlaps()) {
        // An entry can vanish between two validations, hence the test of the reference.
        if (const Ref<Rigidbody> body = collider ? collider->AttachedBody() : nullptr) Push(*body);
    }
}

void TriggerForceZone::Push(Rigidbody& body) {
    Vector3 force = Host().TransformDirection(Force);
    // Measured along the undisturbed force. At a limit of 2 a body moving at 3 along it gets
    // nothing, not even the attraction, while one moving against it has a negative speed here and
    // is pushed.
    if (Dot(body.Velocity(), Normalized(force)) > SpeedLimit) return;

    const Vector3 position = body.Position();
    // Done before the attraction is added, so that only the main force is turned.
    if (ApplyAngleVariation) force = FromEuler(Random::InsideUnitSphere() * AngleVariation) * force;
    if (ApplyLateralAttraction) {
        const Vector3 attraction = LateralAttractionAt(position);
        force += attraction;
        if (ShowDebugInfo) Debugging::DebugUtil::DrawArrow(position, attraction, Color::Cyan);
    }
    if (ApplyForceAtTriggerHeight) {
        body.AddForceAtPosition(force, {position.x, Host().Position().y, position.z});
    } else {
        body.AddForce(force);
    }
    if (ShowDebugInfo) Debugging::DebugUtil::DrawArrow(position, force, Color::Green);
}

Vector3 TriggerForceZone::LateralAttractionAt(Vector3 position) const {
    // At a local x of 2 the curve is read at 2 and the push points along negative Right, back to
    // the plane.
    const float x = Host().InverseTransformPoint(position).x;
    return Host().Right() *
           (-Sign(x) * LateralAttractionMagnitude * LateralAttractionForDistance.Evaluate(std::abs(x)));
}

}
