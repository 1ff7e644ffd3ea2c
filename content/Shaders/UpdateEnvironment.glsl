// Folds what the brushes have painted into the map of pollution. The rates are a second.
//
// A brush takes the ground only as far as its own strength, however long it stays. So its soft rim is never worn down
// to a step, and the glowing edge keeps its width.

#include "Include/Common.glsl"

#ifdef VERTEX

void main() {
    gl_Position = ToClip(WorldPosition());
}

#else

uniform sampler2D _MainTex;
uniform sampler2D _PrevState;
uniform float _Elapsed;
uniform float _CleaningRate;
uniform float _FoulingRate;

void main() {
    // The three pictures have one size, so nothing needs filtering.
    ivec2 texel = ivec2(gl_FragCoord.xy);
    vec2 brushes = texelFetch(_MainTex, texel, 0).rg;
    vec3 state = texelFetch(_PrevState, texel, 0).rgb;
    state += clamp(brushes.g - state, 0.0, _FoulingRate * _Elapsed);
    state -= clamp(state - (1.0 - brushes.r), 0.0, _CleaningRate * _Elapsed);
    outColor = vec4(state, 1.0);
}

#endif
