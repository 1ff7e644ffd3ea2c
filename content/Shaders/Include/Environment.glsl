// The map of pollution, which the environment camera publishes. A scene without one is clean.

#include "Include/Common.glsl"

#pragma default _EnvironmentTex 0
#pragma default _EnvironmentSize 64

uniform sampler2D _EnvironmentTex;
uniform float _EnvironmentSize;
uniform float _PollutionStrength;
uniform float _PollutionSharpness;
uniform float _PollutionThreshold;

vec2 EnvironmentUv(vec3 world) {
    return 0.5 + world.xz / _EnvironmentSize;
}

// Earth, air and water pollution.
vec3 EnvironmentAt(vec2 uv) {
    return textureLod(_EnvironmentTex, uv, 0.0).rgb;
}

// How much of a surface the sludge covers, 0..1.
float SludgeCover(float pollution) {
    return clamp((pollution - _PollutionThreshold) * _PollutionSharpness, 0.0, 1.0);
}

// Oily purple-grey, with a trace of the surface's own brightness.
vec3 Sludge(vec3 albedo) {
    return vec3(0.2, 0.165, 0.25) + vec3(0.3, 0.27, 0.3) * dot(albedo, vec3(0.3, 0.59, 0.11));
}

#ifdef FRAGMENT

#pragma default _PollutionCleanupColor 0.4 0.9 1 1
#pragma default _PollutionCleanupStrength 1

uniform vec4 _PollutionCleanupColor;
uniform float _PollutionCleanupStrength;

// The cover, with its edge pushed about by a noise of -0.5..0.5.
float RaggedCover(float pollution, float noise) {
    float cover = SludgeCover(pollution);
    return cover + 2.2 * noise * cover * (1.0 - cover);
}

// Faint bands of violet and teal along the contours of a noise.
vec3 OilSheen(float noise) {
    vec2 bands = abs(fract(noise * 2.2 + _Time.x * 0.04 + vec2(0.0, 0.22)) * 2.0 - 1.0);
    bands = smoothstep(0.55, 1.0, bands);
    return bands.x * vec3(0.07, 0.015, 0.095) + bands.y * vec3(0.0, 0.045, 0.05);
}

// A clean surface gives way to the sludge behind a bright line, whose light spills to both sides.
vec3 UnderSludge(vec3 clean, vec3 sludge, float cover) {
    vec3 color = mix(clean, sludge, smoothstep(0.3, 0.42, cover));
    float halo = max(min(cover * 2.8, (1.0 - cover) * 1.55), 0.0) * _PollutionCleanupStrength;
    halo *= halo;
    color = mix(color, _PollutionCleanupColor.rgb, min(0.8 * halo, 1.0));
    return color + 0.55 * smoothstep(0.65, 1.0, halo);
}

#endif
