// Unlit, blended triangles: sprites, particles, trails, text and the interface. Colours have their alpha multiplied
// in. Switch: SOFT fades them where they come near what lies behind.

PASSED vec2 uv;
PASSED vec4 tint;

#ifdef VERTEX
layout(location = 0) in vec3 cornerPosition;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerTint;
uniform mat4 toClip;

void main() {
    gl_Position = toClip * vec4(cornerPosition, 1.0);
    uv = cornerUv;
    tint = cornerTint;
}

#else
uniform sampler2D picture;
uniform highp sampler2D sceneDepth;
uniform vec3 softness;     // The near and far planes, and the metres over which it fades.
uniform vec2 depthWindow;  // The part of the depth buffer that the camera's depths went into.
out vec4 pixel;

float metres(float depth) {
    depth = (depth - depthWindow.x) / (depthWindow.y - depthWindow.x);
    return softness.x * softness.y / (softness.y - depth * (softness.y - softness.x));
}

void main() {
    pixel = texture(picture, uv) * tint;
#if SOFT
    float behind = metres(texelFetch(sceneDepth, ivec2(gl_FragCoord.xy), 0).r);
    pixel *= clamp((behind - metres(gl_FragCoord.z)) / softness.z, 0.0, 1.0);
#endif
}
#endif
