// The map of pollution, which the environment camera publishes. A scene without one is clean.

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
