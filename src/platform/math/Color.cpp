#include "platform/math/Color.h"

namespace Corvantis {

Color32 Color32::From(Color color) {
    // Below 2^23 a float holds fractions, above it none: adding 2^23 rounds to the nearest whole number, a tie to the
    // even one, exactly as RoundToInt does, without its call into the library. The interface and particles make
    // thousands of colours a frame. NaN gives 0, as there.
    const auto toByte = [](float channel) {
        const float scaled = Clamp01(channel) * 255;
        return scaled >= 0 ? static_cast<uint8_t>(scaled + 0x1p23f - 0x1p23f) : uint8_t{0};
    };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

}
