/*
 * Puts whole object trees on a layer and converts between layer names, layer numbers and masks.
 * Names and numbers are or-ed into a mask one at a time, so neither their order nor a duplicate
 * matters. The way back starts at MaskToNumbers, on which the name list and then the joined string
 * build.
 */
#include "framework/extensions/LayerExtensions.h"

#include "platform/core/Text.h"

namespace Corvantis {

void LayerExtensions::SetLayer(SceneObject& object, int layer) {
    object.ForEachInTree([&](SceneObject& below) { below.SetLayer(layer); });
}

void LayerExtensions::SetLayerByName(SceneObject& object, std::string_view layerName) {
    // The name is resolved before the tree is walked, so an unknown one throws with no object
    // changed yet.
    SetLayer(object, LayerFromName(layerName));
}

LayerMask LayerMaskExtensions::NamesToMask(Names names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | LayerMask::Named(name);
    return mask;
}

LayerMask LayerMaskExtensions::LayerNumbersToMask(Numbers layers) {
    LayerMask mask;
    for (const int layer : layers) mask = mask | LayerMask::Of(layer);
    return mask;
}

std::vector<int> LayerMaskExtensions::MaskToNumbers(LayerMask mask) {
    std::vector<int> layers;
    // Walking upward gives the numbers, and the names made from them, in ascending layer order,
    // whatever order built the mask.
    for (int layer = 0; layer < LayerCount; ++layer) {
        if (mask.Contains(layer)) layers.push_back(layer);
    }
    return layers;
}

std::vector<std::string_view> LayerMaskExtensions::MaskToNames(LayerMask mask) {
    std::vector<std::string_view> names;
    for (const int layer : MaskToNumbers(mask)) {
        if (!LayerName(layer).empty()) names.push_back(LayerName(layer));
    }
    return names;
}

std::string LayerMaskExtensions::MaskToString(LayerMask mask, std::string_view delimiter) {
    return Join(MaskToNames(mask), delimiter);
}

}
