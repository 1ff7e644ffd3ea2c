// The sea: sand showing through turquoise, then deep blue, with foam along the shore and oil where it is polluted.
// Below a level of detail of 200 it neither ripples nor rolls waves in, and only its rim foams.

#include "Include/Liquid.glsl"

#ifdef FRAGMENT

uniform vec3 _SandColor;
uniform vec3 _ShallowColor;
uniform vec3 _DeepColor;

void main() {
    vec2 shore = Shore();
    vec3 noise = texture(_Swirls, placeAndHaze.xy * 0.045 + _Time.x * vec2(0.006, 0.004)).rgb - 0.5;
    // Blending between the noises makes the pattern churn without a second look-up.
    vec3 phase = abs(fract(_Time.x * 0.09 + vec3(0.0, 0.333, 0.667)) * 2.0 - 1.0);
    float swell = dot(noise, phase - 0.3);

    vec3 color = mix(_ShallowColor, _DeepColor, smoothstep(0.03, 0.85, shore.y + 0.12 * swell));
    color = mix(mix(_SandColor, _ShallowColor, 0.4), color, smoothstep(0.0, 0.75, shore.x));
#if SHADER_LOD >= 200
    float ripples = smoothstep(0.035, 0.0, abs(swell)) * smoothstep(-0.15, 0.2, noise.b + noise.r);
    color += ripples * mix(0.2, 0.09, shore.y) + 0.07 * swell;

    // A rim at the water's edge, and lines that roll in towards it.
    float wave = fract(shore.x * 1.3 + shore.y * 3.0 + _Time.x * 0.22 + 0.35 * noise.r);
    float foam = smoothstep(0.78, 0.84, wave) * smoothstep(1.0, 0.94, wave) * smoothstep(0.2, 0.03, shore.y + 0.15 * noise.g);
    foam = max(foam, smoothstep(0.12, 0.08, shore.x + 0.14 * swell));
#else
    float foam = smoothstep(0.12, 0.08, shore.x + 0.14 * swell);
#endif
    color = mix(color, vec3(1.0), 0.9 * foam);

    float cover = RaggedCover(EnvironmentAt(uv.zw).b, swell);
    vec3 oil = vec3(0.16, 0.16, 0.24) + OilSheen(swell * 1.6 + noise.g) + foam * vec3(0.2, 0.19, 0.16);
    color = UnderSludge(color, oil, cover);
    outColor = vec4(Hazed(color, placeAndHaze.z), 1.0);
}

#endif
