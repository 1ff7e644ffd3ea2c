/*
 * Tests vectors, rotations and objects for values that would spoil later maths, and reports them
 * in the log. The LogIf functions pair a test with its message and return the result of the test,
 * so a caller can log and branch in one condition.
 */
#include "framework/extensions/DebugExtensions.h"

#include "platform/core/Log.h"

namespace Corvantis::DebugExtensions {
namespace {

bool LogIf(bool isBroken, std::string_view pattern, std::string_view message, Ref<SceneObject> object) {
    // The texts are built only when there is something to report, and the object is named only
    // when one is given.
    if (isBroken) Log::Error("{0}{1}", Format(pattern, message), object ? Format(" ({0})", object) : "");
    return isBroken;
}

}

bool IsNaNOrInfinity(Ref<SceneObject> object) {
    // A null object counts as sound and gives false.
    return object && !(IsFinite(object->Position()) && IsFinite(object->Rotation()));
}

bool IsZero(Vector3 v) {
    return IsNearZero(v, 0);
}

bool IsNearZero(Vector3 v, float tolerance) {
    // The tolerance is compared with the squared length: 0.04 accepts vectors up to 0.2 long. A
    // NaN vector fails the comparison and so is not near zero.
    return LengthSquared(v) <= tolerance;
}

bool IsBadLookat(Vector3 v) {
    return !IsFinite(v) || IsZero(v);
}

bool LogIfInfinity(Vector3 v, std::string_view message, Ref<SceneObject> object) {
    return LogIf(IsInfinity(v), "Infinite vector detected: {0}", message, object);
}

bool LogIfInfinity(Quaternion q, std::string_view message, Ref<SceneObject> object) {
    return LogIf(IsInfinity(q), "Infinite Quaternion detected: {0}", message, object);
}

bool LogIfNaN(Vector3 v, std::string_view message, Ref<SceneObject> object) {
    return LogIf(IsNaN(v), "NaN vector detected: {0}", message, object);
}

bool LogIfNaN(Quaternion q, std::string_view message, Ref<SceneObject> object) {
    return LogIf(IsNaN(q), "NaN Quaternion detected: {0}", message, object);
}

bool LogIfZero(Vector3 v, std::string_view message, Ref<SceneObject> object) {
    return LogIf(IsZero(v), "Zero vector detected: {0}", message, object);
}

bool LogIfBadLookat(Vector3 v, std::string_view message, Ref<SceneObject> object) {
    // The zero test is skipped once the first has reported, so a bad vector gets its specific
    // message and then the general one below.
    const bool isBad = LogIfNanOrInfinity(v, message, object) || LogIfZero(v, message, object);
    return LogIf(isBad, "Invalid lookat vector detected: {0}", message, object);
}

}
