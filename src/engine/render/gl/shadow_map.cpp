/*
 * Keeps the sun's shadow depths in one wide texture, with a square for each cascade side by side.
 * An update makes the maps if need be, fixes the space that all cascades share, places each
 * cascade about the eye and has the casters draw into its square. The queries and uniforms read
 * what the last update left, so they belong after it. Switching off empties the cascades, which
 * the rest takes to mean no shadows.
 */
#include "engine/render/gl/shadow_map.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int cascadeSides[] = {1024, 1280, 1536, 2048};  // By `ShadowResolution`.
constexpr float depthReach = 250;                         // Metres towards the sun and away from it.
constexpr float depthStep = 50;

}  // namespace

ShadowMap::ShadowMap() {
    glSamplerParameteri(comparing, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // A lookup now yields how far a given depth passes the comparison, and the linear filter
    // blends those results, not the depths.
    glSamplerParameteri(comparing, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glSamplerParameteri(comparing, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(comparing, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void ShadowMap::switchOff() {
    cascades.clear();
    stillMap.reset();
    fullMap.reset();
}

void ShadowMap::makeMaps(const VideoSettings& video) {
    int count = std::clamp(video.shadowCascades, 1, mostCascades);
    // The whole row must fit in one texture: four cascades of 2048 under a limit of 4096 get 1024
    // each.
    int side = std::min(cascadeSides[static_cast<int>(video.shadowResolution)], gl::largestSide() / count);
    Vec2i size(side * count, side);
    // The mode counts too, as the depth offset set in `update` depends on it and kept depths hold
    // the old one. Past this line the views are reset, so none claims that the new buffers hold
    // anything.
    if (fullMap && fullMap->size == size && drawnMode == video.shadows) return;
    stillMap.emplace(size, GL_DEPTH_COMPONENT16);
    fullMap.emplace(size, GL_DEPTH_COMPONENT16);
    cascades.assign(count, {});
    drawnMode = video.shadows;
}

void ShadowMap::update(ShadowCasters& casters, LayerMask layers, Vec3 eye, Vec3 toSun, const VideoSettings& video) {
    makeMaps(video);

    // With the sun within about eight degrees of the vertical, the up axis is too nearly parallel
    // to its direction to fix a rotation.
    Mat4 toSunSpace =
        glm::mat4_cast(glm::inverse(lookRotation(-toSun, std::abs(toSun.y) > 0.99f ? worldForward : worldUp)));
    Vec3 eyePlace = toSunSpace * Vec4(eye, 1);
    // An eye at depth 130 is rounded to 150, so depths from -100 to 400 become 0 to 1. The steps
    // keep the matrix unchanged over short walks.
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
        // The last cascade reaches the full distance: 90 metres give radii of 10, 30 and 90 with
        // three cascades, 18 and 90 with two.
        cascade.radius = video.shadowDistance / std::pow(growth, cascadeCount() - 1 - index);
        // A whole number of texels, so that edges do not crawl when the cascade moves on.
        float stride = cascade.radius / 4;
        // The centre strays from the eye by at most an eighth of the radius along either axis.
        cascade.centre = glm::round(Vec2(eyePlace) / stride) * stride;
        updateCascade(index, casters, layers);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);

    glActiveTexture(GL_TEXTURE0 + gl::ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, fullMap->texture);
    glBindSampler(gl::ShadowUnit, comparing);
    glActiveTexture(GL_TEXTURE0 + gl::PictureUnit);
}

void ShadowMap::updateCascade(int index, ShadowCasters& casters, LayerMask layers) {
    Cascade& cascade = cascades[index];
    Vec3 scale(1 / cascade.radius, 1 / cascade.radius, 2);
    Mat4 toClip = glm::translate(glm::scale(Mat4(1), scale), -Vec3(cascade.centre, 0.5f)) * worldToShadow;
    int side = fullMap->size.y;
    // One and a half texels, since a side spans twice the radius; casters with a smaller box
    // diagonal are left out.
    float smallestCaster = 3 * cascade.radius / side;
    Frustum frustum(toClip);
    auto sees = [&](const MeshDraw& caster) {
        return layers.has(caster.layer) && glm::length(caster.bounds.size()) >= smallestCaster &&
               frustum.touches(caster.bounds);
    };
    casters.drawView(cascade.view, toClip, sees, stillMap->framebuffer, fullMap->framebuffer, {index * side, 0},
                     Vec2i(side));
}

bool ShadowMap::changedWithin(const ShadowCasters& casters, const Frustum& seen) const {
    return std::any_of(cascades.begin(), cascades.end(),
                       [&](const Cascade& cascade) { return casters.changedWithin(cascade.view, seen); });
}

bool ShadowMap::covers(const Bounds& bounds) const {
    if (cascades.empty()) return false;
    // The shaders fade the last cascade's shadows out from 0.89 of its radius to 0.99.
    const Cascade& last = cascades.back();
    Bounds seen = bounds.transformed(worldToShadow);
    // Only the sideways extent is compared, and with the last cascade alone, as it is the widest.
    Vec2 low = Vec2(seen.min) - last.centre, high = Vec2(seen.max) - last.centre;
    float reach = 0.99f * last.radius;
    return low.x < reach && high.x > -reach && low.y < reach && high.y > -reach;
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
