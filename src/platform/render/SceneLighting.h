#pragma once

#include "platform/scene/Component.h"

namespace Corvantis {

class PropertyBlock;

/// The light, haze and sky of a place. The defaults are a warm afternoon.
struct Atmosphere {
    Vector3 ToSun{-0.5f, 0.78f, -0.38f};
    Color SunColor{1.04f, 1.01f, 0.94f};    ///< Multiplies what faces the sun.
    Color ShadeColor{0.72f, 0.76f, 0.92f};  ///< Multiplies what does not.
    Color RimColor{1, 0.96f, 0.85f, 0.2f};  ///< Added at outlines; alpha is its strength.
    Color HazeColor{0.98f, 0.91f, 0.8f};    ///< Also the sky at the horizon; alpha is the most that it hides.
    Vector2 HazeRange{30, 140};             ///< The distances at which it begins and is thickest.
    Color SkyColor{0.36f, 0.7f, 0.95f};

    /// Sets the parameters that "Include/Lighting.glsl" reads.
    void Publish(PropertyBlock& globals, bool withHaze) const;
};

/// Gives its scene an atmosphere other than the default, for as long as it is enabled.
class SceneLighting : public Component, public Atmosphere {
public:
    static void Describe(TypeBuilder<SceneLighting>& type);

private:
    void OnEnable() override;
};

}
