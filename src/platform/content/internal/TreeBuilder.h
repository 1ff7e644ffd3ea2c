#pragma once

#include "platform/content/internal/Blueprint.h"

namespace Corvantis {

/// Makes the blueprint's objects, asleep, in an empty scene container. Throws a ContentError.
void BuildSceneContents(const Blueprint& blueprint, SceneObject& container);

/// The same for a template, whose top object is `root`.
void BuildTemplate(const Blueprint& blueprint, SceneObject& root);

}
