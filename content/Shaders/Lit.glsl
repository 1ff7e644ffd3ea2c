// Vertex colours in the scene's light.
//
// _Tint multiplies the colours, _Pollution turns them to sludge and _DamageAmount scorches them. _Color is laid over
// the lit result by its alpha, for flashes. _Glow, 0..1, frees the surface from light and shade.
// With SWAY the mesh bends in the wind, _Sway units at a height of one. With ENVIRONMENT it is as polluted as the
// ground that it stands on. With TEXTURED, _MainTex multiplies the colours. With PULLED its depth is that of a point
// _Pull units nearer the camera, as an outline's is (Shaders/Outline).

#include "Include/Environment.glsl"
#include "Include/Lighting.glsl"

#pragma default _Color 0 0 0 0
#pragma default _Sway 0.05
#pragma default _Wind 0.7 0 0.7

#define PER_PIXEL (SHADER_LOD >= 300)

VARYING vec4 color;
#if PER_PIXEL
VARYING vec3 normal;
VARYING vec3 toCamera;
VARYING vec4 veil;
#endif
#ifdef TEXTURED
VARYING vec2 uv;
#endif

uniform float _Glow;

// `veil` is the flash and the haze together, premultiplied.
vec3 Shade(vec3 albedo, vec3 normal, vec3 toCamera, vec4 veil) {
    vec3 lit = mix(albedo * Light(normal) + Rim(normal, toCamera), albedo, _Glow);
    return lit * (1.0 - veil.a) + veil.rgb;
}

#ifdef VERTEX

uniform vec3 _Wind;
uniform float _Sway;
#ifdef PULLED
uniform float _Pull;
#endif

vec3 Swayed(vec3 world) {
    vec3 origin = ObjectOrigin();
    float height = max(world.y - origin.y, 0.0);
    float phase = _Time.x * 1.9 + dot(origin.xz, vec2(0.37, 0.29));
    vec3 bend = _Wind * (0.4 + sin(phase)) + vec3(-_Wind.z, 0.0, _Wind.x) * (0.4 * sin(phase * 1.7 + world.x));
    return world + bend * (_Sway * height * inversesqrt(0.25 + 0.75 * height) * min(2.0 * height, 1.0));
}

void main() {
    vec3 world = WorldPosition();
#ifdef SWAY
    world = Swayed(world);
#endif
#ifdef PULLED
    gl_Position = ToClipPulled(world, _Pull);
#else
    gl_Position = ToClip(world);
#endif

    float pollution = _Pollution;
#ifdef ENVIRONMENT
    pollution = max(pollution, SludgeCover(EnvironmentAt(EnvironmentUv(world)).r) * _PollutionStrength);
#endif
    color = inColor * _Tint;
    color.rgb = mix(color.rgb, Sludge(color.rgb), pollution);
    float blotches = 0.5 + 0.5 * sin(dot(inPosition, vec3(12.9, 7.3, 9.7)));
    color.rgb = mix(color.rgb, vec3(0.16, 0.12, 0.11), _DamageAmount * (0.2 + 0.55 * blotches));

    vec4 flashAndHaze = mix(vec4(_Color.rgb, 1.0) * _Color.a, vec4(_HazeColor.rgb, 1.0), HazeAt(world));
#if PER_PIXEL
    normal = WorldNormal();
    toCamera = normalize(_CameraPosition - world);
    veil = flashAndHaze;
#else
    color.rgb = Shade(color.rgb, WorldNormal(), normalize(_CameraPosition - world), flashAndHaze);
#endif
#ifdef TEXTURED
    uv = inUv;
#endif
}

#else

uniform sampler2D _MainTex;

void main() {
    outColor = color;
#ifdef TEXTURED
    outColor *= texture(_MainTex, uv);
#endif
#if PER_PIXEL
    outColor.rgb = Shade(outColor.rgb, normalize(normal), toCamera, veil);
#endif
}

#endif
