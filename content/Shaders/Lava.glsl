// Plates of crust adrift on a glowing melt, which is brightest along its banks.

#include "Include/Liquid.glsl"

#ifdef FRAGMENT

void main() {
    vec3 noise = texture(_Swirls, placeAndHaze.xy * 0.06 + _Time.x * vec2(0.005, 0.008)).rgb - 0.5;
    float pulse = abs(fract(_Time.x * 0.12 + noise.b) * 2.0 - 1.0);
    float crust = min(abs(noise.r), abs(noise.g) + 0.03) * 4.5 * smoothstep(0.05, 0.6, Shore().x) + 0.12 * pulse;

    vec3 color = mix(vec3(1.0, 0.9, 0.35), vec3(1.0, 0.42, 0.06), smoothstep(0.02, 0.3, crust));
    color = mix(color, vec3(0.8, 0.16, 0.05), smoothstep(0.3, 0.6, crust));
    color = mix(color, vec3(0.3, 0.09, 0.08), smoothstep(0.62, 0.72, crust));
    outColor = vec4(Hazed(color, 0.6 * placeAndHaze.z), 1.0);
}

#endif
