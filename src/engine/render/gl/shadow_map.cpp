#include "engine/render/gl/shadow_map.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int cascadeSides[] = {1024, 1280, 1536, 2048};  // By `ShadowResolution`.
constexpr float depthReach = 250;                         // Metres towards the sun and away from it.
constexpr float depthStep = 50;
constexpr int picturesToSettle = 120;

}  // namespace

ShadowMap::ShadowMap(GpuStore& store)
    : store(store), solid("shadow", {{"CUTOUT", 0}}), cutout("shadow", {{"CUTOUT", 1}}) {
    glSamplerParameteri(comparing, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(comparing, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glSamplerParameteri(comparing, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(comparing, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void ShadowMap::switchOff() {
    cascades.clear();
    motions.clear();
    stillMap.reset();
    fullMap.reset();
}

void ShadowMap::makeMaps(const VideoSettings& video) {
    int count = std::clamp(video.shadowCascades, 1, mostCascades);
    int side = std::min(cascadeSides[static_cast<int>(video.shadowResolution)], gl::largestSide() / count);
    Vec2i size(side * count, side);
    if (fullMap && fullMap->size == size && drawnMode == video.shadows) return;
    stillMap.emplace(size, GL_DEPTH_COMPONENT16);
    fullMap.emplace(size, GL_DEPTH_COMPONENT16);
    cascades.assign(count, {});
    drawnMode = video.shadows;
}

void ShadowMap::noteMotion(const std::vector<MeshDraw>& casters) {
    // What is there from the first picture is taken for still; what turns up later has to prove it.
    int headStart = motions.empty() ? picturesToSettle : 0;
    for (const MeshDraw& caster : casters) {
        Motion& motion = motions.try_emplace(caster.owner, Motion{caster.toWorld, headStart}).first->second;
        if (std::exchange(motion.seen, true)) continue;
        motion.stillFor = motion.toWorld == caster.toWorld ? std::min(motion.stillFor + 1, picturesToSettle) : 0;
        motion.toWorld = caster.toWorld;
    }
    std::erase_if(motions, [](const auto& entry) { return !entry.second.seen; });
    for (auto& entry : motions) entry.second.seen = false;
}

void ShadowMap::update(const std::vector<MeshDraw>& casters, Vec3 eye, Vec3 toSun, const VideoSettings& video) {
    makeMaps(video);
    noteMotion(casters);

    Mat4 toSunSpace =
        glm::mat4_cast(glm::inverse(lookRotation(-toSun, std::abs(toSun.y) > 0.99f ? worldForward : worldUp)));
    Vec3 eyePlace = toSunSpace * Vec4(eye, 1);
    float nearest = std::round(eyePlace.z / depthStep) * depthStep - depthReach;
    worldToShadow = glm::translate(glm::scale(Mat4(1), {1, 1, 0.5f / depthReach}), {0, 0, -nearest}) * toSunSpace;

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(video.shadows == ShadowMode::Soft ? 2.8f : 1.6f, 2);
    float growth = cascadeCount() > 2 ? 3 : 5;
    for (int index = 0; index < cascadeCount(); ++index) {
        Cascade& cascade = cascades[index];
        cascade.radius = video.shadowDistance / std::pow(growth, cascadeCount() - 1 - index);
        // A whole number of texels, so that edges do not crawl when the cascade moves on.
        float stride = cascade.radius / 4;
        cascade.centre = glm::round(Vec2(eyePlace) / stride) * stride;
        updateCascade(index, casters);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);

    glActiveTexture(GL_TEXTURE0 + gl::ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, fullMap->texture);
    glBindSampler(gl::ShadowUnit, comparing);
    glActiveTexture(GL_TEXTURE0 + gl::PictureUnit);
}

void ShadowMap::updateCascade(int index, const std::vector<MeshDraw>& casters) {
    Cascade& cascade = cascades[index];
    Vec3 scale(1 / cascade.radius, 1 / cascade.radius, 2);
    Mat4 toClip = glm::translate(glm::scale(Mat4(1), scale), -Vec3(cascade.centre, 0.5f)) * worldToShadow;
    int side = fullMap->size.y;
    float smallestCaster = 3 * cascade.radius / side;

    Frustum frustum(toClip);
    std::vector<Stamp> still, moving;
    for (const MeshDraw& caster : casters) {
        if (glm::length(caster.bounds.size()) < smallestCaster || !frustum.touches(caster.bounds)) continue;
        bool settled = motions[caster.owner].stillFor >= picturesToSettle;
        (settled ? still : moving).push_back({caster.batch, caster.material, caster.toWorld});
    }
    bool stillChanged = toClip != cascade.toClip || still != cascade.still;
    if (!stillChanged && moving == cascade.moving) return;

    glViewport(index * side, 0, side, side);
    glScissor(index * side, 0, side, side);
    if (stillChanged) {
        glBindFramebuffer(GL_FRAMEBUFFER, stillMap->framebuffer);
        glClear(GL_DEPTH_BUFFER_BIT);
        drawCasters(still, toClip);
    }
    gl::copy(stillMap->framebuffer, fullMap->framebuffer, {index * side, 0}, Vec2i(side), GL_DEPTH_BUFFER_BIT);
    drawCasters(moving, toClip);
    cascade.toClip = toClip;
    cascade.still = std::move(still);
    cascade.moving = std::move(moving);
}

void ShadowMap::drawCasters(const std::vector<Stamp>& casters, const Mat4& toClip) {
    for (const Stamp& caster : casters) {
        bool isCutout = caster.material->blend == Material::Blend::Cutout;
        gl::Program& program = isCutout ? cutout : solid;
        program.use();
        program.set("toClip", toClip * caster.toWorld);
        if (isCutout) {
            program.set("uvScale", uvScaleOf(*caster.material));
            store.bind(caster.material->texture.get(), {.repeat = caster.material->tiled()});
        }
        const GpuMesh& mesh = store.mesh(*caster.batch);
        glBindVertexArray(mesh.layout);
        mesh.draw();
    }
}

void ShadowMap::setUniforms(gl::Program& program) const {
    if (cascades.empty()) return;
    Vec3 places[mostCascades];
    for (int i = 0; i < cascadeCount(); ++i) places[i] = Vec3(cascades[i].centre, 1 / cascades[i].radius);
    program.set("cascades", places, cascadeCount());
    program.set("worldToShadow", worldToShadow);
    program.set("shadowTexel", 1.0f / Vec2(fullMap->size));
}

}  // namespace engine
