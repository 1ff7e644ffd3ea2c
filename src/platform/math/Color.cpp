#include "platform/math/Color.h"

namespace Corvantis {

Color32 Color32::From(Color color) {
    const auto toByte = [](float channel) { return static_cast<uint8_t>(RoundToInt(Clamp01(channel) * 255)); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

}
