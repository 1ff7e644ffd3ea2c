#pragma once

#include "platform/scene/SceneObject.h"

namespace Corvantis::LayerExtensions {

/// For the object and all that is below it.
void SetLayer(SceneObject& object, int layer);
/// Throws for an unknown name.
void SetLayerByName(SceneObject& object, std::string_view layerName);

}

/// Layer numbers are taken modulo 32.
namespace Corvantis::LayerMaskExtensions {

using Names = std::initializer_list<std::string_view>;
using Numbers = std::initializer_list<int>;

LayerMask NamesToMask(Names names);
LayerMask LayerNumbersToMask(Numbers layers);

inline LayerMask Create(Names names) {
    return NamesToMask(names);
}

inline LayerMask Create(Numbers layers) {
    return LayerNumbersToMask(layers);
}

inline bool Contains(LayerMask mask, int layer) {
    return mask.Contains(layer);
}

inline LayerMask Inverse(LayerMask mask) {
    return ~mask;
}

inline LayerMask AddToMask(LayerMask mask, Names names) {
    return mask | NamesToMask(names);
}

inline LayerMask RemoveFromMask(LayerMask mask, Names names) {
    return mask & ~NamesToMask(names);
}

std::vector<int> MaskToNumbers(LayerMask mask);
/// Leaves out layers without a name.
std::vector<std::string_view> MaskToNames(LayerMask mask);
std::string MaskToString(LayerMask mask, std::string_view delimiter = ", ");

}
