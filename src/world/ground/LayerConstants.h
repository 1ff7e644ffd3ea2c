#pragma once

#include "platform/scene/Layer.h"

/// The layers that the world's code knows by name. One that the project lacks is -1, and has the mask of layer 31.
namespace Corvantis::Layers::LayerConstants {

inline constexpr std::string_view DefaultName = "Default";
inline constexpr std::string_view GroundName = "Ground";
inline constexpr std::string_view WaterName = "Water";
inline constexpr std::string_view LavaName = "Lava";

int DefaultLayer();
int GroundLayer();
int WaterLayer();
int LavaLayer();

inline LayerMask GroundMask() {
    return LayerMask::Of(GroundLayer());
}
inline LayerMask WaterMask() {
    return LayerMask::Of(WaterLayer());
}
inline LayerMask LavaMask() {
    return LayerMask::Of(LavaLayer());
}

/// Looks the name up only while `layer` is negative.
int GetLayerCached(std::string_view name, int& layer);

}
