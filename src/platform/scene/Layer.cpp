/*
 * Translates between layer names and numbers, a name's position in the LayerTable service being
 * its number, and reads masks from content.
 */
#include "platform/scene/Layer.h"

#include <algorithm>

#include "platform/content/DataNode.h"
#include "platform/core/Format.h"
#include "platform/core/Service.h"

namespace Corvantis {

int LayerFromName(std::string_view name) {
    const std::vector<std::string>& names = Service<LayerTable>().Names;
    const auto found = std::ranges::find(names, name);
    // An empty entry stands for a layer without a name, so an empty name finds none. Of
    // duplicates, the first wins.
    return found == names.end() || name.empty() ? -1 : static_cast<int>(found - names.begin());
}

std::string_view LayerName(int layer) {
    const std::vector<std::string>& names = Service<LayerTable>().Names;
    return layer >= 0 && layer < std::ssize(names) ? names[layer] : std::string_view();
}

int ReadLayer(const DataNode& node) {
    const int layer = LayerFromName(node.AsText());
    if (layer < 0) node.Fail(Format("there is no layer '{0}'", node));
    return layer;
}

LayerMask LayerMask::Named(std::string_view name) {
    const int layer = LayerFromName(name);
    return layer < 0 ? LayerMask() : Of(layer);
}

void ReadValue(LayerMask& mask, const DataNode& node, const ReadContext&) {
    mask = {};
    // A single text is read as a list of one, and an empty list leaves the mask empty.
    for (const DataNode& name : node.IsList() ? node.Items() : std::span(&node, 1)) {
        mask = mask | (name.AsText() == "Everything" ? LayerMask::Everything() : LayerMask::Of(ReadLayer(name)));
    }
}

}
