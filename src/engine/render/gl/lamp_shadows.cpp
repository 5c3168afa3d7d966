#include "engine/render/gl/lamp_shadows.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int cubeSides[] = {256, 384, 512, 768};  // By `ShadowResolution`.
constexpr float nearPlane = 0.05f;                 // Metres from the lamp.
constexpr std::size_t cubesKept = 8;
constexpr int picturesKept = 600;

// OpenGL's cube faces, each seen through a right-handed camera, as the shader picks and reads them.
struct Face {
    Vec3 forward, up;
};
constexpr Face faces[6] = {{{1, 0, 0}, {0, -1, 0}},  {{-1, 0, 0}, {0, -1, 0}}, {{0, 1, 0}, {0, 0, 1}},
                           {{0, -1, 0}, {0, 0, -1}}, {{0, 0, 1}, {0, -1, 0}},  {{0, 0, -1}, {0, -1, 0}}};

Mat4 faceToClip(const Lamp& lamp, const Face& face) {
    Mat4 projection = glm::perspectiveRH_NO(glm::radians(90.0f), 1.0f, nearPlane, lamp.range);
    return projection * glm::lookAtRH(lamp.position, lamp.position + face.forward, face.up);
}

/// The depth that the cube holds for a point whose largest coordinate from the lamp is `d`, as `x + y / d`.
Vec2 depthTerms(float range) {
    float n = nearPlane, f = range;
    return {0.5f * (f + n) / (f - n) + 0.5f, -f * n / (f - n)};
}

}  // namespace

LampShadows::LampShadows() {
    glSamplerParameteri(comparing, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(comparing, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(comparing, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glSamplerParameteri(comparing, axis, GL_CLAMP_TO_EDGE);
}

void LampShadows::switchOff() {
    cubes.clear();
}

bool LampShadows::update(ShadowCasters& casters, const Lighting& lighting, const VideoSettings& video) {
    ++picture;
    int side = std::min(cubeSides[static_cast<int>(video.shadowResolution)], gl::largestSide() / 3);
    // A cube of another resolution would be made anew before it served again, and one whose lamp has left the world,
    // as a scene's lamps do with it, would never serve again: megabytes each at the higher settings.
    std::size_t dropped = std::erase_if(
        cubes, [&](const auto& cube) { return cube->side != side || !lighting.stillHas(cube->lamp.source); });
    for (auto& cube : cubes) cube->unit = -1;

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(video.shadows == ShadowMode::Soft ? 2.4f : 1.6f, 2);
    std::vector<Cube*> casting;
    for (const Lamp& lamp : lighting.pixelLamps) {
        if (!lamp.castsShadows || casting.size() == mostLamps) continue;
        Cube& cube = cubeOf(lamp, side);
        updateCube(cube, casters);
        cube.lastPicture = picture;
        casting.push_back(&cube);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
    // Bound only now: making a map binds it, and then nothing, on whichever unit is active.
    for (std::size_t i = 0; i < casting.size(); ++i) {
        Cube& cube = *casting[i];
        cube.unit = gl::LampShadowUnit + static_cast<int>(i);
        glActiveTexture(GL_TEXTURE0 + cube.unit);
        glBindTexture(GL_TEXTURE_2D, cube.full.texture);
        glBindSampler(cube.unit, comparing);
    }
    glActiveTexture(GL_TEXTURE0 + gl::PictureUnit);

    dropped += std::erase_if(cubes, [&](const auto& cube) { return picture - cube->lastPicture > picturesKept; });
    if (cubes.size() > cubesKept) {
        std::sort(cubes.begin(), cubes.end(), [](auto& a, auto& b) { return a->lastPicture > b->lastPicture; });
        dropped += cubes.size() - cubesKept;
        cubes.resize(cubesKept);
    }
    return dropped > 0;
}

LampShadows::Cube& LampShadows::cubeOf(const Lamp& lamp, int side) {
    auto found = std::find_if(cubes.begin(), cubes.end(), [&](auto& cube) { return cube->lamp.source == lamp.source; });
    if (found != cubes.end() && (*found)->side == side) {
        (*found)->lamp = lamp;
        return **found;
    }
    if (found != cubes.end()) cubes.erase(found);
    return *cubes.emplace_back(std::make_unique<Cube>(lamp, side));
}

void LampShadows::updateCube(Cube& cube, ShadowCasters& casters) {
    const Lamp& lamp = cube.lamp;
    float texelAtOneMetre = 2.0f / static_cast<float>(cube.side);
    for (int face = 0; face < 6; ++face) {
        Mat4 toClip = faceToClip(lamp, faces[face]);
        Frustum frustum(toClip);
        // What is smaller than a few texels where it stands would only flicker.
        auto sees = [&](const MeshDraw& caster) {
            float distance = glm::distance(caster.bounds.centre(), lamp.position);
            return glm::length(caster.bounds.size()) >= 3 * texelAtOneMetre * distance &&
                   lamp.shinesOn(caster.bounds, caster.layer) && frustum.touches(caster.bounds);
        };
        Vec2i corner = Vec2i(face % 3, face / 3) * cube.side;
        casters.drawView(cube.faces[face], toClip, sees, cube.still.framebuffer, cube.full.framebuffer, corner,
                         Vec2i(cube.side));
    }
}

const LampShadows::Cube* LampShadows::bound(const Lamp& lamp) const {
    for (const auto& cube : cubes) {
        if (cube->unit >= 0 && cube->lamp.source == lamp.source) return cube.get();
    }
    return nullptr;
}

bool LampShadows::changedWithin(const ShadowCasters& casters, const Frustum& seen) const {
    return std::any_of(cubes.begin(), cubes.end(), [&](const auto& cube) {
        return cube->unit >= 0 && std::any_of(cube->faces.begin(), cube->faces.end(),
                                              [&](const auto& face) { return casters.changedWithin(face, seen); });
    });
}

int LampShadows::shadowedCount(const std::vector<Lamp>& lamps) const {
    int count = 0;
    while (count < static_cast<int>(lamps.size()) && count < mostLamps && bound(lamps[count])) ++count;
    return count;
}

void LampShadows::setUniforms(gl::Program& program, const std::vector<Lamp>& lamps, int count) const {
    static const char* const maps[mostLamps] = {"lampShadow0", "lampShadow1", "lampShadow2", "lampShadow3"};
    Vec3 depths[mostLamps];
    for (int i = 0; i < count; ++i) {
        const Cube& cube = *bound(lamps[i]);
        program.set(maps[i], cube.unit);
        depths[i] = Vec3(depthTerms(cube.lamp.range), 2.0f / static_cast<float>(cube.side));
    }
    program.set("lampDepths", depths, count);
}

}  // namespace engine
