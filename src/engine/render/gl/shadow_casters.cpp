#include "engine/render/gl/shadow_casters.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int picturesToSettle = 120;
constexpr float filterReach = 3;  // Texels about a point that its shadow's lookup may read.

/// About the points of `toClip`'s view whose clip coordinates lie in `low` to `high`.
Bounds aboutClipBox(const Mat4& toClip, Vec3 low, Vec3 high) {
    Mat4 toWorld = glm::inverse(toClip);
    Bounds about;
    for (int corner = 0; corner < 8; ++corner) {
        Vec3 clip((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y, (corner & 4) ? high.z : low.z);
        Vec4 world = toWorld * Vec4(clip, 1);
        about.include(Vec3(world) / world.w);
    }
    return about;
}

/// About the points of the view whose shadows `moved` can darken: those behind it from where the view looks, out to
/// the far end, and as far to the side as the lookups' filter reaches. Empty when it reaches behind the eye.
Bounds shadowBehind(const Mat4& toClip, const Bounds& moved, Vec2i size) {
    Vec3 low(1), high(-1);
    for (int corner = 0; corner < 8; ++corner) {
        Vec3 point((corner & 1) ? moved.max.x : moved.min.x, (corner & 2) ? moved.max.y : moved.min.y,
                   (corner & 4) ? moved.max.z : moved.min.z);
        Vec4 clip = toClip * Vec4(point, 1);
        if (clip.w <= 0) return {};
        low = glm::min(low, Vec3(clip) / clip.w);
        high = glm::max(high, Vec3(clip) / clip.w);
    }
    Vec2 reach = 2.0f * filterReach / Vec2(size);
    low = glm::max(Vec3(Vec2(low) - reach, low.z), Vec3(-1));
    high = Vec3(glm::min(Vec2(high) + reach, Vec2(1)), 1);
    if (low.x > high.x || low.y > high.y || low.z > high.z) return {};
    return aboutClipBox(toClip, low, high);
}

}  // namespace

ShadowCasters::ShadowCasters(GpuStore& store)
    : store(store), solid("shadow", {{"CUTOUT", 0}}), cutout("shadow", {{"CUTOUT", 1}}) {}

void ShadowCasters::clear() {
    casters.clear();
    motions.clear();
}

void ShadowCasters::note(std::vector<MeshDraw> drawn) {
    ++pictures;
    casters = std::move(drawn);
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

bool ShadowCasters::settled(const MeshDraw& caster) const {
    auto found = motions.find(caster.owner);
    return found != motions.end() && found->second.stillFor >= picturesToSettle;
}

void ShadowCasters::redraw(View& view, const Mat4& toClip, std::vector<Stamp> still, std::vector<Stamp> moving,
                           const Bounds& movingBounds, GLuint stillBuffer, GLuint buffer, Vec2i corner, Vec2i size) {
    bool stillChanged = toClip != view.toClip || still != view.still;
    if (!stillChanged && moving == view.moving) return;

    // Where only what moves has moved, the shadows changed only behind where it was and where it is now.
    view.drawnIn = pictures;
    view.changed = {};
    if (!stillChanged && !moving.empty() && !view.moving.empty()) {
        Bounds moved = movingBounds;
        moved.include(view.movingBounds.min);
        moved.include(view.movingBounds.max);
        view.changed = shadowBehind(toClip, moved, size);
    }
    if (view.changed.empty()) view.changed = aboutClipBox(toClip, Vec3(-1), Vec3(1));
    view.movingBounds = movingBounds;

    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
    if (moving.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, buffer);
        glClear(GL_DEPTH_BUFFER_BIT);
        draw(still, toClip);
        view.stillKept = false;
    } else {
        if (stillChanged || !view.stillKept) {
            glBindFramebuffer(GL_FRAMEBUFFER, stillBuffer);
            glClear(GL_DEPTH_BUFFER_BIT);
            draw(still, toClip);
            view.stillKept = true;
        }
        gl::copy(stillBuffer, buffer, corner, size, GL_DEPTH_BUFFER_BIT);
        draw(moving, toClip);
    }
    view.toClip = toClip;
    view.still = std::move(still);
    view.moving = std::move(moving);
}

void ShadowCasters::draw(const std::vector<Stamp>& stamps, const Mat4& toClip) {
    for (const Stamp& caster : stamps) {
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

}  // namespace engine
