#pragma once

#include "platform/scene/SceneObject.h"

namespace Corvantis::Drive {

/// The first object whose path is this, or ends in it after a "/". An active one is preferred.
Ref<SceneObject> FindNamed(std::string_view name);

/// The value of "Type.Member" or "OBJECT:Type.Member"; ".Field", ".Index" and ".Count" lead on into records and lists.
/// None while there is no such component. Throws std::invalid_argument for an unknown type or member.
std::optional<DataNode> Evaluate(const std::string& expression);

/// Numbers are compared as numbers, and everything else as the text that `print` shows, for equality only.
bool Holds(const DataNode& value, std::string_view comparison, const std::string& expected);

/// Of the poses of all active objects, and of all health and scores.
uint64_t StateHash();

}
