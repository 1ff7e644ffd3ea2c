/*
 * Passes an atmosphere's colours, sun direction and haze to shaders as global parameters, and lets
 * a component put its own atmosphere in force when enabled.
 */
#include "platform/render/SceneLighting.h"

#include "platform/render/internal/RenderSystem.h"

namespace Corvantis {

void Atmosphere::Publish(PropertyBlock& globals, bool withHaze) const {
    globals.SetVector("_ToSun", {Normalized(ToSun), 0});
    globals.SetColor("_SunColor", SunColor);
    globals.SetColor("_ShadeColor", ShadeColor);
    globals.SetColor("_RimColor", RimColor);
    globals.SetColor("_HazeColor", HazeColor.WithAlpha(withHaze ? HazeColor.a : 0));
    // The second number is one over the haze's length, so 30 to 140 gives 1 / 110. The floor of
    // 0.01 avoids dividing by zero when both ends are equal.
    globals.SetVector("_HazeRange", {HazeRange.x, 1 / std::max(HazeRange.y - HazeRange.x, 0.01f), 0, 0});
    globals.SetColor("_SkyColor", SkyColor);
}

void SceneLighting::Describe(TypeBuilder<SceneLighting>& type) {
    type.Field("ToSun", &Atmosphere::ToSun)
        .Field("SunColor", &Atmosphere::SunColor)
        .Field("ShadeColor", &Atmosphere::ShadeColor)
        .Field("RimColor", &Atmosphere::RimColor)
        .Field("HazeColor", &Atmosphere::HazeColor)
        .Field("HazeRange", &Atmosphere::HazeRange)
        .Field("SkyColor", &Atmosphere::SkyColor);
}

void SceneLighting::OnEnable() {
    // Replaces whatever was set before, so the one enabled last holds.
    Service<RenderSystem>().Lighting = this;
}

}
