#include "engine/render/gl/shadow_casters.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int picturesToSettle = 120;
constexpr float filterReach = 3;  // Texels about a point that its shadow's lookup may read.
/// What has moved by less than this share of a texel since it was drawn keeps the shadow that it cast then. A held
/// weapon sways by a few hundredths of a millimetre from one picture to the next, where a lamp's texel is about a
/// centimetre wide, and drawing its shadow anew in every picture cost a tenth of the frame.
constexpr float unseenShift = 1 / 16.0f;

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

/// Whether something of what moves is no longer what was `drawn`, or any corner of it lies a visible share of a texel
/// from where it was then, in a map seen through `toClip`.
bool movedToShow(const std::vector<ShadowCasters::Stamp>& drawn, const std::vector<ShadowCasters::Stamp>& moving,
                 const Mat4& toClip, Vec2i size) {
    if (drawn.size() != moving.size()) return true;
    Mat4 toWorld = glm::inverse(toClip);
    Vec3 oneTexel(2.0f / static_cast<float>(size.x), 0, 0);
    for (std::size_t i = 0; i < moving.size(); ++i) {
        const ShadowCasters::Stamp &was = drawn[i], &is = moving[i];
        if (was.batch != is.batch || was.material != is.material) return true;
        if (was.toWorld == is.toWorld) continue;
        const Bounds& box = is.batch->bounds;
        for (int corner = 0; corner < 8; ++corner) {
            Vec4 local((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                       (corner & 4) ? box.max.z : box.min.z, 1);
            Vec3 from(was.toWorld * local), to(is.toWorld * local);
            Vec4 clip = toClip * Vec4(from, 1);
            if (clip.w <= 0) return true;
            // The width of a texel where the corner stood: for a lamp it grows with the distance.
            Vec4 beside = toWorld * Vec4(Vec3(clip) / clip.w + oneTexel, 1);
            float texel = glm::distance(Vec3(beside) / beside.w, from);
            if (glm::distance(from, to) >= unseenShift * texel) return true;
        }
    }
    return false;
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
    if (!stillChanged && !movedToShow(view.moving, moving, toClip, size)) return;

    // Where only what moves has moved, the shadows changed only behind where it was and where it is now.
    const bool drawnBefore = view.drawnIn >= 0;
    view.drawnIn = pictures;
    view.changed = {};
    if (!stillChanged && !moving.empty() && !view.moving.empty()) {
        Bounds moved = movingBounds;
        moved.include(view.movingBounds.min);
        moved.include(view.movingBounds.max);
        view.changed = shadowBehind(toClip, moved, size);
    }
    if (view.changed.empty()) {
        view.changed = aboutClipBox(toClip, Vec3(-1), Vec3(1));
        // A map that moved, as the sun's cascades do with the eye, takes its shadows away from where it lay before.
        if (drawnBefore && toClip != view.toClip) {
            const Bounds before = aboutClipBox(view.toClip, Vec3(-1), Vec3(1));
            view.changed.include(before.min);
            view.changed.include(before.max);
        }
    }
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
