// Surfaces. Light is added up in linear colour; a gamma of 2 stands in for sRGB because a square root is cheap.
// Whatever is smooth enough is worked out at the corners: without a GPU every pixel counts.
// Switches: TEXTURED, CUTOUT, UNLIT, GLOSSY, TWO_SIDED, FOG, SUN, CASCADES, LAMPS and LAMP_SHADOWS (counts),
// SOFT_SHADOWS.

#define DETAILED (GLOSSY == 1 || LAMPS > 0)

uniform vec3 eye;
uniform vec3 ambient[3];  // Above, around, below.
uniform vec3 toSun;
uniform vec3 sunLight;
uniform vec4 finish;  // Gloss, metal, alpha (negative when opaque), and 0 to add to what lies behind, else 1.

PASSED vec3 shade;
#if TEXTURED
PASSED vec2 uv;
#endif
#if CASCADES > 0
PASSED vec3 sunShade;
PASSED vec3 shadowPlace;
#endif
#if DETAILED
PASSED vec3 normal;
PASSED vec3 toEye;
PASSED vec3 albedo;
#endif
#if GLOSSY
PASSED vec3 lampLight;
PASSED vec3 toLamps;
#endif
#if FOG
PASSED float depth;
#endif

#ifdef VERTEX
layout(location = 0) in vec3 cornerPosition;
layout(location = 1) in vec3 cornerNormal;
layout(location = 2) in vec2 cornerUv;
layout(location = 3) in vec3 cornerTint;
layout(location = 4) in vec3 cornerLampLight;
layout(location = 5) in vec3 cornerToLamps;

uniform mat4 toClip;
uniform mat4 toWorld;
uniform mat3 normalToWorld;
uniform mat4 worldToShadow;
uniform vec3 color;
uniform vec3 emission;
uniform vec2 uvScale;

void main() {
    gl_Position = toClip * vec4(cornerPosition, 1.0);
    vec3 own = color * cornerTint;
    own *= own;
#if TEXTURED
    uv = cornerUv * uvScale;
#endif
#if FOG
    depth = gl_Position.w;
#endif
#if UNLIT
    shade = own + emission;
#else
    vec4 place = toWorld * vec4(cornerPosition, 1.0);
    vec3 facing = normalize(normalToWorld * cornerNormal);
    float sunward = max(dot(facing, toSun), 0.0);
#if TWO_SIDED
    sunward = 0.3 + 0.6 * abs(dot(facing, toSun));  // A leaf lets light through.
    if (dot(facing, eye - place.xyz) < 0.0) facing = -facing;
#endif
    vec3 matte = own * (1.0 - 0.7 * finish.y);
    // A little more light from one side keeps the walls of a room apart.
    vec3 around = ambient[1] * (1.0 + 0.12 * facing.x - 0.05 * facing.z);
    vec3 skyLight = mix(around, facing.y > 0.0 ? ambient[0] : ambient[2], abs(facing.y));
    shade = matte * (skyLight + cornerLampLight) + emission;
#if CASCADES > 0
    sunShade = matte * sunLight * sunward;
    shadowPlace = (worldToShadow * vec4(place.xyz + facing * 0.01, 1.0)).xyz;
#else
    shade += matte * sunLight * sunward;
#endif
#if DETAILED
    normal = facing;
    toEye = eye - place.xyz;
    albedo = own;
#endif
#if GLOSSY
    lampLight = cornerLampLight;
    toLamps = cornerToLamps + facing * 0.001;
#endif
#endif
}

#else
uniform sampler2D picture;
uniform float levelBias;
uniform vec4 fog;  // Colour, and the distance at which it hides half.
out vec4 pixel;

#if CASCADES > 0
uniform highp sampler2DShadow shadowMap;
uniform vec3 cascades[CASCADES];  // Centre and 1 / radius, the smallest first. They lie side by side in the map.
uniform vec2 shadowTexel;

float sunshine() {
    vec3 found = vec3((shadowPlace.xy - cascades[CASCADES - 1].xy) * cascades[CASCADES - 1].z, float(CASCADES - 1));
    float beyond = clamp(max(abs(found.x), abs(found.y)) * 10.0 - 8.9, 0.0, 1.0);
    for (int i = CASCADES - 2; i >= 0; --i) {
        vec2 within = (shadowPlace.xy - cascades[i].xy) * cascades[i].z;
        found = max(abs(within.x), abs(within.y)) < 0.99 ? vec3(within, float(i)) : found;
    }
    vec3 at = vec3((found.x * 0.5 + 0.5 + found.z) / float(CASCADES), found.y * 0.5 + 0.5, shadowPlace.z);
#if SOFT_SHADOWS
    vec3 a = vec3(shadowTexel * vec2(1.3, 0.5), 0.0), b = vec3(shadowTexel * vec2(-0.5, 1.3), 0.0);
    float lit = 0.25 * (texture(shadowMap, at + a) + texture(shadowMap, at - a) + texture(shadowMap, at + b) +
                        texture(shadowMap, at - b));
#else
    float lit = texture(shadowMap, at);
#endif
    return max(lit, beyond);
}
#endif

#if GLOSSY
// A rational curve in place of a power, scaled so that a tighter highlight is a brighter one.
float highlight(vec3 facing, vec3 view, vec3 toLight) {
    float sharpness = exp2(1.0 + 7.0 * finish.x);
    float aligned = max(dot(facing, normalize(view + toLight)), 0.0);
    float lobe = aligned / (sharpness - sharpness * aligned + aligned);
    return lobe * lobe * (0.5 + 0.2 * sharpness);
}

// A bright sky over a dark floor, with a horizon that is as sharp as the surface is smooth.
vec3 surroundings(vec3 direction) {
    float up = clamp(0.5 + (direction.y - 0.1) * (0.6 + 2.5 * finish.x), 0.0, 1.0);
    return mix(ambient[2] * 0.8 + lampLight * 0.2, ambient[0] * 1.7 + lampLight * 0.9, up);
}
#endif

#if LAMPS > 0
uniform vec4 lampPlaces[LAMPS];  // Position, and 1 / range squared.
uniform vec4 lampColors[LAMPS];  // Light, and the cone's offset.
uniform vec3 lampCones[LAMPS];   // The cone's axis, scaled by the steepness of its edge.
#endif

#if LAMP_SHADOWS > 0
// The first lamps' depth all about them: the six faces of a cube, laid out three by two as OpenGL orders them. A point
// whose largest coordinate from its lamp is d has the depth x + y / d; z is a texel's width one metre from the lamp.
uniform vec3 lampDepths[LAMP_SHADOWS];
uniform highp sampler2DShadow lampShadow0;
#if LAMP_SHADOWS > 1
uniform highp sampler2DShadow lampShadow1;
#endif
#if LAMP_SHADOWS > 2
uniform highp sampler2DShadow lampShadow2;
#endif
#if LAMP_SHADOWS > 3
uniform highp sampler2DShadow lampShadow3;
#endif

float lampShine(highp sampler2DShadow map, vec3 fromLamp, vec3 facing, vec3 depths) {
    vec3 size = abs(fromLamp);
    float texel = max(size.x, max(size.y, size.z)) * depths.z;
    // Out along the surface's normal, by as much as a texel covers there, so that a surface does not shade itself.
    vec3 d = fromLamp + facing * (1.5 * texel);
    size = abs(d);
    // The face, and where on it, as a cube map would choose them.
    vec3 face;  // Across, up, and the face's number.
    float major;
    if (size.x >= size.y && size.x >= size.z) {
        major = size.x;
        face = d.x > 0.0 ? vec3(-d.z, -d.y, 0.0) : vec3(d.z, -d.y, 1.0);
    } else if (size.y >= size.z) {
        major = size.y;
        face = d.y > 0.0 ? vec3(d.x, d.z, 2.0) : vec3(d.x, -d.z, 3.0);
    } else {
        major = size.z;
        face = d.z > 0.0 ? vec3(d.x, -d.y, 4.0) : vec3(-d.x, -d.y, 5.0);
    }
    float depth = depths.x + depths.y / major;
    // Kept half a texel inside the face, so that filtering never reads the next one.
    float inside = 1.0 - depths.z;
    vec2 onFace = clamp(face.xy / major, -inside, inside) * 0.5 + 0.5;
    vec2 tile = vec2(mod(face.z, 3.0), floor(face.z / 3.0));
    vec2 at = (tile + onFace) / vec2(3.0, 2.0);
#if SOFT_SHADOWS
    vec2 step = depths.z * 0.5 * vec2(1.0 / 3.0, 0.5);
    vec2 a = step * vec2(1.3, 0.5), b = step * vec2(-0.5, 1.3);
    return 0.25 * (texture(map, vec3(at + a, depth)) + texture(map, vec3(at - a, depth)) +
                   texture(map, vec3(at + b, depth)) + texture(map, vec3(at - b, depth)));
#else
    return texture(map, vec3(at, depth));
#endif
}
#endif

void main() {
    vec4 texel = vec4(1.0);
#if TEXTURED
    texel = texture(picture, uv, levelBias);
    texel.rgb /= max(texel.a, 0.004);
    texel.rgb *= texel.rgb;
#endif
#if CUTOUT
    if (texel.a < 0.5) discard;
#endif

    vec3 light = shade;
    float sunny = 1.0;
#if CASCADES > 0
    sunny = sunshine();
    light += sunShade * sunny;
#endif
#if DETAILED
    vec3 facing = normalize(normal);
#endif
#if GLOSSY
    vec3 view = normalize(toEye);
    float headOn = clamp(dot(facing, view), 0.0, 1.0);
    vec3 glints = lampLight * highlight(facing, view, normalize(toLamps));
#if SUN
    glints += sunLight * (sunny * max(dot(facing, toSun), 0.0) * highlight(facing, view, toSun));
#endif
#endif
#if LAMPS > 0
    for (int i = 0; i < LAMPS; ++i) {
        vec3 toLamp = lampPlaces[i].xyz - eye + toEye;
        float squared = dot(toLamp, toLamp), reach = min(squared * lampPlaces[i].w, 1.0);
        toLamp *= inversesqrt(squared + 1e-8);
        float cone = clamp(lampColors[i].w - dot(toLamp, lampCones[i]), 0.0, 1.0);
        float strength = (1.0 - reach) * (1.0 - reach) / (1.0 + 4.0 * reach) * cone * cone;
#if LAMP_SHADOWS > 0
        vec3 fromLamp = eye - toEye - lampPlaces[i].xyz;
        if (i == 0) strength *= lampShine(lampShadow0, fromLamp, facing, lampDepths[0]);
#if LAMP_SHADOWS > 1
        if (i == 1) strength *= lampShine(lampShadow1, fromLamp, facing, lampDepths[1]);
#endif
#if LAMP_SHADOWS > 2
        if (i == 2) strength *= lampShine(lampShadow2, fromLamp, facing, lampDepths[2]);
#endif
#if LAMP_SHADOWS > 3
        if (i == 3) strength *= lampShine(lampShadow3, fromLamp, facing, lampDepths[3]);
#endif
#endif
        vec3 arriving = lampColors[i].rgb * (strength * max(dot(facing, toLamp), 0.0));
        light += albedo * (1.0 - 0.7 * finish.y) * arriving;
#if GLOSSY
        glints += arriving * highlight(facing, view, toLamp);
#endif
    }
#endif
    light *= texel.rgb;
#if GLOSSY
    vec3 mirror = 0.04 + albedo * texel.rgb * finish.y;
    float grazing = (1.0 - headOn) * (1.0 - headOn);
    light += glints * mirror + surroundings(2.0 * headOn * facing - view) *
                                   (mirror * max(finish.x, finish.y) + 0.5 * finish.x * finish.x * grazing * grazing);
#endif

    vec3 shown = sqrt(max(light, 0.0));
#if !UNLIT
    // Bright surfaces roll off to white instead of clipping.
    shown = min(shown, 1.2);
    vec3 over = max(shown - 0.8, 0.0);
    shown -= 1.25 * over * over;
#endif
#if FOG
    float distance = max(depth, 0.0);
    shown = mix(shown, fog.rgb * finish.w, distance / (distance + fog.a));
#endif
    float alpha = finish.z < 0.0 ? 1.0 : finish.z * texel.a;
    pixel = vec4(shown, finish.w) * alpha;
}
#endif
