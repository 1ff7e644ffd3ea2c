// Up to four kinds of ground, under sludge wherever the earth is polluted, with a glowing edge between the two.
//
// The ground fills the screen, so a pixel costs just three look-ups and all lighting is done for the vertices. Below a
// level of detail of 200 it costs one: the layers meet along smooth lines without their patterns, and the sludge is a
// flat crust, without its swirls and pools.

#include "Include/Environment.glsl"
#include "Include/Lighting.glsl"

#pragma default _LayerColor0 0.93 0.84 0.62 1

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
uniform sampler2D _PollutionTex;

void main() {
    // The patterns shift the borders between layers, which are then made crisp.
#if SHADER_LOD >= 200
    vec4 patterns = texture(_Patterns, uv.xy);
#else
    vec4 patterns = vec4(0.5);
#endif
    vec4 shares = weights * (0.15 + patterns);
    shares *= shares;
    shares *= shares;
    shares *= shares;
    shares /= dot(shares, vec4(1.0));
    float pattern = dot(shares, patterns) - 0.5;
    vec3 albedo = _LayerColor0.rgb * shares.x + _LayerColor1.rgb * shares.y + _LayerColor2.rgb * shares.z +
                  _LayerColor3.rgb * shares.w;
    albedo *= 1.0 + 0.45 * pattern;

#if SHADER_LOD >= 200
    vec3 swirls = texture(_PollutionTex, uv.xy * 0.4).rgb - 0.5;
    albedo *= 1.0 + (vec3(0.08) + vec3(0.35, 0.08, -0.1) * shares.y) * swirls.b;

    // The sludge is darker than the things that stand in it, so that they stand out. It gathers in glossy pools.
    float pool = smoothstep(0.1, 0.125, swirls.r);
    vec3 crust = mix(albedo, Sludge(albedo), _PollutionStrength) * vec3(0.66, 0.66, 0.76) * (1.0 + 0.5 * pattern);
    vec3 oily = mix(crust, vec3(0.19, 0.155, 0.26) + OilSheen(swirls.g + swirls.r), pool) + 0.3 * pool * (1.0 - pool);
    float ragged = 0.6 * swirls.g + 0.5 * pattern;
#else
    vec3 oily = mix(albedo, Sludge(albedo), _PollutionStrength) * vec3(0.66, 0.66, 0.76) * (1.0 + 0.5 * pattern);
    float ragged = 0.8 * pattern;
#endif

    float cover = RaggedCover(EnvironmentAt(uv.zw).r, ragged);
    vec3 color = UnderSludge(albedo * light.rgb, oily * light.rgb, cover);
    outColor = vec4(Hazed(color, light.a), 1.0);
}

#endif
