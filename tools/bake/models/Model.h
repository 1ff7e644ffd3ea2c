#pragma once

#include "bake/models/Surface.h"
#include "platform/math/Quaternion.h"

namespace Corvantis::Bake {

/// A rigid part of a finished model, placed within its parent.
struct ModelNode {
    std::string Name;
    Vector3 Position;
    Quaternion Rotation;
    Bake::Surface Surface;
    /// The same with fewer triangles, for the two lowest qualities. Empty where that saves little.
    Bake::Surface Coarse;
    std::vector<ModelNode> Children;
};

/// The model as a binary glTF file, whose x runs the other way.
std::string WriteGlb(const ModelNode& root, bool withUvs);

}
