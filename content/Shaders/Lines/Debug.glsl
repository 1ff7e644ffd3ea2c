// Plain vertex colours.

#include "Unlit.glsl"
