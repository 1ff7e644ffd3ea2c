// Everything on a canvas. A vertex's Custom holds what fills it (x), the value of a glyph's distance field at its edge
// (y), and 1 for added light (z).

#include "Include/Common.glsl"

VARYING vec2 uv;
flat VARYING vec4 color;
flat VARYING vec2 fill;

#ifdef VERTEX

void main() {
    gl_Position = ToClip(WorldPosition());
    uv = inUv;
    color = vec4(inColor.rgb, 1.0 - inCustom.z) * inColor.a;
    fill = inCustom.xy;
}

#else

const int Plain = 0, Picture = 1, Glyph = 2;

// Pictures and the distance fields of glyphs share pages, so that a pixel needs one look-up, whichever it shows.
uniform sampler2D _MainTex;

void main() {
    int source = int(fill.x);
    vec4 texel = texture(_MainTex, uv, -0.4);  // A little aliasing looks better than blur.
    // Outside the branches, where every pixel of a block is sure to run, as derivatives need.
    float perPixel = max(length(vec2(dFdx(texel.a), dFdy(texel.a))), 1e-4);
    outColor = color;
    if (source == Glyph) {
        outColor *= clamp((texel.a - fill.y) / perPixel + 0.5, 0.0, 1.0);
    } else if (source == Picture) {
        outColor *= vec4(texel.rgb * texel.a, texel.a);
    }
}

#endif
