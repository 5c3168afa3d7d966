// Depth as the sun sees it. Switch: CUTOUT.

#if CUTOUT
PASSED vec2 uv;
#endif

#ifdef VERTEX
layout(location = 0) in vec3 cornerPosition;
layout(location = 2) in vec2 cornerUv;
uniform mat4 toClip;
uniform vec2 uvScale;

void main() {
    gl_Position = toClip * vec4(cornerPosition, 1.0);
#if CUTOUT
    uv = cornerUv * uvScale;
#endif
}

#else
uniform sampler2D picture;

void main() {
#if CUTOUT
    if (texture(picture, uv).a < 0.5) discard;
#endif
}
#endif
