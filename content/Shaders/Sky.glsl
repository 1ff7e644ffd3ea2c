// A gradient up from the haze, with a glow around the sun. The mesh is a dome about the camera.

#include "Include/Lighting.glsl"

uniform vec3 _SkyColor;

VARYING vec3 color;

#ifdef VERTEX

void main() {
    gl_Position = (_ViewProjection * vec4(inPosition, 0.0)).xyww;
    gl_Position.z *= 0.99999;
    float height = 1.0 - exp(-7.0 * inPosition.y);
    // Warm haze and blue would meet in grey without a touch of cyan between them.
    color = mix(_HazeColor.rgb, _SkyColor, height) + vec3(0.05, 0.3, 0.35) * _SkyColor * (height * (1.0 - height));
    color += _SunColor * (0.25 * smoothstep(0.7, 1.0, dot(inPosition, _ToSun)) * min(8.0 * inPosition.y, 1.0));
}

#else

void main() {
    outColor = vec4(color, 1.0);
}

#endif
