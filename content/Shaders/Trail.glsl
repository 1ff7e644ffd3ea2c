// A trail on the ground. Its u is the distance along it in texture units, its v runs across it from 0 to 1, and the
// vertex alpha fades its ends.
//
// Ahead of _ProgressUvDistance it is a row of crumbs that drift forward; up to it, the ribbon is lit and chevrons run
// along it, with a bright rim where the two meet. _Opacity fades all of it. _Spacing is the distance between crumbs,
// and _HalfWidth half the width of the strip, both in texture units.

#include "Include/Lighting.glsl"

#pragma default _Spacing 1.6
#pragma default _TrailColor 0.3 0.95 0.9 1
#pragma default _CrumbColor 1 1 0.85 1
#pragma default _HalfWidth 0.5

VARYING vec4 color;
VARYING vec2 uv;
VARYING float haze;

#ifdef VERTEX

void main() {
    vec3 world = WorldPosition();
    gl_Position = ToClip(world);
    color = inColor * _Color * _Tint;
    uv = inUv;
    haze = HazeAt(world);
}

#else

uniform float _ProgressUvDistance;
uniform float _Opacity;
uniform float _Spacing;
uniform float _HalfWidth;
uniform vec4 _TrailColor;
uniform vec4 _CrumbColor;

void main() {
    float across = abs(uv.y * 2.0 - 1.0);
    float flow = uv.x - _Time.x * 0.9;
    float lit = 1.0 - smoothstep(_ProgressUvDistance - 1.2, _ProgressUvDistance, uv.x);

    // The crumbs: round dots with a halo, each swelling as a wave passes forward along the row.
    float along = (fract(uv.x / _Spacing) - 0.5) * _Spacing;
    float swell = 0.5 + 0.5 * sin(6.2832 * (flow / (_Spacing * 4.0)));
    float radius = length(vec2(along, across * _HalfWidth)) / (0.8 + 0.25 * swell);
    float core = 1.0 - smoothstep(0.19, 0.26, radius);
    float halo = (1.0 - smoothstep(0.22, 0.6, radius)) * 0.6;

    // The lit ribbon: soft edges, and chevrons pointing the way.
    float ribbon = 1.0 - smoothstep(0.6, 1.0, across);
    float phase = fract(flow / _Spacing + across * 0.3);
    float chevron = smoothstep(0.0, 0.06, phase) * (1.0 - smoothstep(0.2, 0.3, phase)) * ribbon;
    float rim = exp(-abs(uv.x - _ProgressUvDistance + 0.6) * 2.5) * ribbon;

    vec3 ahead = mix(_TrailColor.rgb, _CrumbColor.rgb, core);
    vec3 behind = mix(_TrailColor.rgb, vec3(1.0), 0.75 * max(chevron, rim));
    vec3 hue = mix(ahead, behind, lit);
    float alpha = mix(max(core, halo), max(0.4 * ribbon, max(chevron * 0.95, rim * 0.85)), lit);
    outColor = vec4(Hazed(hue, haze), alpha * color.a * _Opacity);
}

#endif
