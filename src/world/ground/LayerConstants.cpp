/*
 * Looks each layer up by name on first use and keeps its index in one shared KnownLayers, where -1
 * means not known yet.
 */
#include "world/ground/LayerConstants.h"

#include "platform/core/Service.h"

namespace Corvantis::Layers::LayerConstants {
namespace {

struct KnownLayers {
    int Default = -1, Ground = -1, Water = -1, Lava = -1;
};

}

int DefaultLayer() {
    return GetLayerCached(DefaultName, Service<KnownLayers>().Default);
}

int GroundLayer() {
    return GetLayerCached(GroundName, Service<KnownLayers>().Ground);
}

int WaterLayer() {
    return GetLayerCached(WaterName, Service<KnownLayers>().Water);
}

int LavaLayer() {
    return GetLayerCached(LavaName, Service<KnownLayers>().Lava);
}

// A name that is not found leaves `layer` negative, so the next call looks it up again.
int GetLayerCached(std::string_view name, int& layer) {
    if (layer < 0) layer = LayerFromName(name);
    return layer;
}

}
