// A soft disc for the environment camera. It lies level, however its object is turned.

#include "Include/Common.glsl"

VARYING vec2 fromCentre;
VARYING vec4 paint;  // Alpha is how steeply it rises from the rim.

#ifdef VERTEX

void main() {
    float size = length(vec3(inModelX.x, inModelY.x, inModelZ.x));
    gl_Position = ToClip(ObjectOrigin() + vec3(inPosition.x, 0.0, inPosition.y) * size);
    fromCentre = inPosition.xy * 2.0;
    paint = vec4(_Tint.rgb * _Tint.a, max(1.3, size * 0.17));
}

#else

void main() {
    outColor = vec4(paint.rgb * clamp((1.0 - length(fromCentre)) * paint.a, 0.0, 1.0), 1.0);
}

#endif
