#pragma once

#include "bake/Job.h"

namespace Corvantis::Bake {

/// Builds the shapes of a model source into a binary glTF file.
std::string BakeModel(Job& job);

}
