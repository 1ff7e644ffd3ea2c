// Up to four kinds of ground, under sludge wherever the earth is polluted, with a glowing edge between the two.
//
// The ground fills the screen, so a pixel costs just two look-ups and all lighting is done for the vertices.

#include "Include/Environment.glsl"
#include "Include/Lighting.glsl"

#pragma default _LayerColor0 0.93 0.84 0.62 1
#pragma default _PollutionCleanupColor 0.4 0.9 1 1
#pragma default _PollutionCleanupStrength 1

VARYING vec4 weights;
VARYING vec4 uv;     // Of the patterns, and of the environment.
VARYING vec4 light;  // Alpha is the haze.

#ifdef VERTEX

void main() {
    vec3 world = WorldPosition();
    gl_Position = ToClip(world);
    weights = inCustom;
    uv = vec4(inUv, EnvironmentUv(world));
    // Two tones alone would leave gentle hills looking flat.
    float relief = 1.0 + 0.55 * (dot(inNormal, _ToSun) - _ToSun.y);
    light = vec4(Light(inNormal) * relief, HazeAt(world));
}

#else

uniform sampler2D _Patterns;
uniform vec4 _LayerColor0;
uniform vec4 _LayerColor1;
uniform vec4 _LayerColor2;
uniform vec4 _LayerColor3;
uniform vec4 _PollutionCleanupColor;
uniform float _PollutionCleanupStrength;

void main() {
    // The patterns shift the borders between layers, which are then made crisp.
    vec4 patterns = texture(_Patterns, uv.xy);
    vec4 shares = weights * (0.15 + patterns);
    shares *= shares;
    shares *= shares;
    shares *= shares;
    shares /= dot(shares, vec4(1.0));
    float pattern = dot(shares, patterns) - 0.5;
    vec3 albedo = _LayerColor0.rgb * shares.x + _LayerColor1.rgb * shares.y + _LayerColor2.rgb * shares.z +
                  _LayerColor3.rgb * shares.w;
    albedo *= 1.0 + 0.45 * pattern;

    float cover = SludgeCover(EnvironmentAt(uv.zw).r);
    cover += 2.4 * pattern * cover * (1.0 - cover);
    // Darker than on the things that stand in it, so that they stand out.
    vec3 oily = mix(albedo, Sludge(albedo), _PollutionStrength) * vec3(0.68, 0.65, 0.8) * (1.0 + 0.7 * pattern);
    albedo = mix(albedo, oily, smoothstep(0.1, 0.4, cover));

    float glow = smoothstep(0.0, 0.2, cover) * (1.0 - smoothstep(0.2, 0.75, cover)) * _PollutionCleanupStrength;
    vec3 color = mix(albedo * light.rgb, _PollutionCleanupColor.rgb + 0.15 * glow, min(0.85 * glow, 1.0));
    outColor = vec4(Hazed(color, light.a), 1.0);
}

#endif
