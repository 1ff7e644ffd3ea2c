// What water and lava share: an opaque, level surface that knows the shore from the land's baked map.

#include "Include/Environment.glsl"
#include "Include/Lighting.glsl"

VARYING vec4 uv;  // Of the shore map, and of the environment.
VARYING vec3 placeAndHaze;

#ifdef VERTEX

uniform float _ShoreMapSize;

void main() {
    vec3 world = WorldPosition();
    gl_Position = ToClip(world);
    uv = vec4(0.5 + world.xz / _ShoreMapSize, EnvironmentUv(world));
    placeAndHaze = vec3(world.xz, HazeAt(world));
}

#else

uniform sampler2D _ShoreMap;
uniform sampler2D _Swirls;

// The depth, up to 0.75, and the distance from land as a share of 16 units.
vec2 Shore() {
    return textureLod(_ShoreMap, uv.xy, 0.0).rg - vec2(0.25, 0.0);
}

#endif
