#pragma once

#include "platform/math/Color.h"

namespace Corvantis::Colors {

struct HsvColor {
    float h = 0;  ///< A fraction of a full turn.
    float s = 0;
    float v = 0;
    float a = 1;

    static HsvColor FromColor(Color color);
    /// Clamps each channel to 0..1.
    Color ToColor() const;
    /// Multiplies h, s and v by x, y and z.
    HsvColor& ScaleComponents(Vector3 scale);
};

}

namespace Corvantis::ColorUtil {

/// One frame of game time, channel by channel.
Color SmoothDamp(Color color, Color target, Color& velocity, float smoothTime);

}

/// Packed colours are 0xAARRGGBB.
namespace Corvantis::ColorExtensions {

Color32 ToColor32(uint32_t packed);
Color ToColor(uint32_t packed);
uint32_t ToUint(Color32 color);
uint32_t ToUint(Color color);

/// Every channel differs by less than the tolerance.
bool ApproximateEquals(Color color, Color other, float tolerance);

}
