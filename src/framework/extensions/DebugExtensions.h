#pragma once

#include "platform/scene/SceneObject.h"

/// Tests for broken numbers. The logging ones write an error about `object`, and return the test's result.
namespace Corvantis::DebugExtensions {

bool IsNaN(const auto& value) {
    return glm::any(glm::isnan(value));
}

bool IsInfinity(const auto& value) {
    return glm::any(glm::isinf(value));
}

template <class T>
requires requires(T value) {
    IsFinite(value);
}
bool IsNaNOrInfinity(T value) {
    return !IsFinite(value);
}

/// Of its position or rotation. False for none.
bool IsNaNOrInfinity(Ref<SceneObject> object);

bool IsZero(Vector3 v);
/// The tolerance is a squared length.
bool IsNearZero(Vector3 v, float tolerance);
/// It has no direction to look in.
bool IsBadLookat(Vector3 v);

bool LogIfInfinity(Vector3 v, std::string_view message, Ref<SceneObject> object = {});
bool LogIfInfinity(Quaternion q, std::string_view message, Ref<SceneObject> object = {});
bool LogIfNaN(Vector3 v, std::string_view message, Ref<SceneObject> object = {});
bool LogIfNaN(Quaternion q, std::string_view message, Ref<SceneObject> object = {});
bool LogIfZero(Vector3 v, std::string_view message, Ref<SceneObject> object = {});
bool LogIfBadLookat(Vector3 v, std::string_view message, Ref<SceneObject> object = {});

bool LogIfNanOrInfinity(const auto& value, std::string_view message, Ref<SceneObject> object = {}) {
    return LogIfInfinity(value, message, object) || LogIfNaN(value, message, object);
}

}
