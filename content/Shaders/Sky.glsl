// A gradient up from the haze, with a glow around the sun. The mesh is a dome about the camera.

#include "Include/Lighting.glsl"

uniform vec3 _SkyColor;

VARYING vec3 color;

#ifdef VERTEX

void main() {
    gl_Position = (_ViewProjection * vec4(inPosition, 0.0)).xyww;
    gl_Position.z *= 0.99999;
    color = mix(_HazeColor.rgb, _SkyColor, smoothstep(0.0, 0.4, inPosition.y));
    color += _SunColor * (0.25 * smoothstep(0.7, 1.0, dot(inPosition, _ToSun)) * min(8.0 * inPosition.y, 1.0));
}

#else

void main() {
    outColor = vec4(color, 1.0);
}

#endif
