// The view, and the way from a mesh's vertices to the screen.

uniform mat4 _ViewProjection;
uniform vec3 _CameraPosition;
uniform vec2 _Time;  // Seconds: game time, real time.

#ifdef VERTEX

vec3 ObjectOrigin() {
    return vec3(inModelX.w, inModelY.w, inModelZ.w);
}

vec3 WorldPosition() {
    vec4 position = vec4(inPosition, 1.0);
    return vec3(dot(inModelX, position), dot(inModelY, position), dot(inModelZ, position));
}

vec3 WorldNormalOf(vec3 normal) {
    // Dividing by the squared scale keeps normals square to a squashed surface.
    vec3 scale = inModelX.xyz * inModelX.xyz + inModelY.xyz * inModelY.xyz + inModelZ.xyz * inModelZ.xyz;
    normal /= max(scale, 1e-8);
    return normalize(vec3(dot(inModelX.xyz, normal), dot(inModelY.xyz, normal), dot(inModelZ.xyz, normal)));
}

vec3 WorldNormal() {
    return WorldNormalOf(inNormal);
}

vec4 ToClip(vec3 world) {
    return _ViewProjection * vec4(world, 1.0);
}

// Where a point is on the screen, at the depth of the point `pull` units nearer the camera.
vec4 ToClipPulled(vec3 world, float pull) {
    vec4 clip = ToClip(world);
    vec4 nearer = ToClip(world + normalize(_CameraPosition - world) * pull);
    return vec4(clip.xy / clip.w * nearer.w, nearer.z, nearer.w);
}

#endif
