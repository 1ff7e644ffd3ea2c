// The light and haze that SceneLighting describes. All of it works per vertex as well as per pixel.

#include "Include/Common.glsl"

uniform vec3 _ToSun;
uniform vec3 _SunColor;
uniform vec3 _ShadeColor;
uniform vec4 _RimColor;   // Alpha is its strength.
uniform vec4 _HazeColor;  // Alpha is the most that it hides.
uniform vec2 _HazeRange;  // Where it starts, and one over its depth.

// Two tones with a soft edge between them, and just enough slope within each to keep facets apart.
vec3 Light(vec3 normal) {
    float facing = dot(normal, _ToSun);
    return mix(_ShadeColor, _SunColor, smoothstep(0.0, 0.45, facing)) * (0.9 + 0.08 * facing + 0.05 * normal.y);
}

vec3 Rim(vec3 normal, vec3 toCamera) {
    float grazing = 1.0 - clamp(dot(normal, toCamera), 0.0, 1.0);
    return _RimColor.rgb * (_RimColor.a * smoothstep(0.5, 0.95, grazing) * (0.65 + 0.35 * normal.y));
}

float HazeAt(vec3 world) {
    return _HazeColor.a * clamp((distance(world, _CameraPosition) - _HazeRange.x) * _HazeRange.y, 0.0, 1.0);
}

vec3 Hazed(vec3 color, float haze) {
    return mix(color, _HazeColor.rgb, haze);
}
