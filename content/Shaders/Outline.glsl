// One flat colour, for the creature in play, over a copy of its shape that is _Width units larger all round: pushed out
// along the normals that a model's vertices share at each place (inCustom), so that it does not tear at creases. Turned
// inside out (culling fronts), that copy shows only as an outline beyond the creature's edge.
//
// Its depth is that of a point _Pull units nearer the camera. That lets an outline show against a portal or a wall that
// cuts through the creature, and lets a material that draws only what is hidden show the creature through a tree in
// front of it, and not through its own fins or what it carries.

#include "Include/Common.glsl"

#pragma default _OutlineColor 1 1 1 1
#pragma default _Width 0.05

#ifdef VERTEX

uniform float _Width;
uniform float _Pull;

void main() {
    vec3 shared = dot(inCustom.xyz, inCustom.xyz) > 0.25 ? inCustom.xyz : inNormal;
    vec3 world = WorldPosition() + WorldNormalOf(shared) * _Width;
    gl_Position = ToClipPulled(world, _Pull);
}

#else

uniform vec4 _OutlineColor;

void main() {
    outColor = _OutlineColor;
}

#endif
