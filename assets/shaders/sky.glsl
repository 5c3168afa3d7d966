// One triangle over the whole picture, behind everything. Switch: CLOUDS.

PASSED vec3 ray;

#ifdef VERTEX
uniform mat3 screenToRay;

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
    ray = screenToRay * vec3(corner, 1.0);
}

#else
uniform vec3 skyColors[3];  // Zenith, horizon, ground.
uniform vec4 clouds;        // Colour and cover.
uniform vec3 toSun;
uniform vec4 sunDisc;  // Colour, and its radius squared.
uniform sampler2D picture;
out vec4 pixel;

void main() {
    vec3 direction = normalize(ray);
    float height = max(direction.y, 0.0);
    vec3 color = mix(skyColors[1], skyColors[0], 1.3 * height / (height + 0.3));

    vec3 offSun = direction - toSun;
    float away = dot(offSun, offSun);
    color += sunDisc.rgb * (0.012 / (away + 0.04) + clamp(6.0 - 6.0 * away / sunDisc.a, 0.0, 1.0));
#if CLOUDS
    vec2 noise = texture(picture, direction.xz * (0.17 / (height + 0.16))).rg;
    float thickness = clamp((noise.r + clouds.a - 0.92) * 3.5, 0.0, 1.0);
    vec3 cloud = clouds.rgb * (0.78 + 0.26 * noise.g);
    color = mix(color, cloud, thickness * min(height * 7.0, 0.95));
#endif
    pixel = vec4(mix(color, skyColors[2], clamp(-direction.y * 8.0 - 0.1, 0.0, 1.0)), 1.0);
}
#endif
