// Vertex colours times _Color and _Tint, whatever the light.
//
// With TEXTURED, _MainTex multiplies them. DISC and RING shape a quad without any texture: _Softness, 0..1, is how much
// of the radius fades. With HAZE distance turns the colour into the haze's; with FADE_IN_HAZE it lowers the alpha
// instead, which suits added light.

#include "Include/Lighting.glsl"

#pragma default _Softness 1

VARYING vec4 color;
#if defined(TEXTURED) || defined(DISC) || defined(RING)
#define USES_UV
VARYING vec2 uv;
#endif

#ifdef VERTEX

void main() {
    vec3 world = WorldPosition();
    gl_Position = ToClip(world);
    color = inColor * _Color * _Tint;
#ifdef HAZE
    color.rgb = Hazed(color.rgb, HazeAt(world));
#endif
#ifdef FADE_IN_HAZE
    color.a *= 1.0 - HazeAt(world);
#endif
#ifdef USES_UV
    uv = inUv;
#endif
}

#else

uniform sampler2D _MainTex;
uniform float _Softness;

void main() {
    outColor = color;
#ifdef TEXTURED
    outColor *= texture(_MainTex, uv);
#endif
#ifdef DISC
    outColor.a *= smoothstep(0.0, _Softness, 1.0 - length(uv * 2.0 - 1.0));
#endif
#ifdef RING
    outColor.a *= smoothstep(0.0, _Softness, _Softness - abs(1.0 - _Softness - length(uv * 2.0 - 1.0)));
#endif
}

#endif
