#include "engine/render/gl/shadow_casters.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int picturesToSettle = 120;

}  // namespace

ShadowCasters::ShadowCasters(GpuStore& store)
    : store(store), solid("shadow", {{"CUTOUT", 0}}), cutout("shadow", {{"CUTOUT", 1}}) {}

void ShadowCasters::clear() {
    casters.clear();
    motions.clear();
}

void ShadowCasters::note(std::vector<MeshDraw> drawn) {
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
                           GLuint stillBuffer, GLuint buffer, Vec2i corner, Vec2i size) {
    bool stillChanged = toClip != view.toClip || still != view.still;
    if (!stillChanged && moving == view.moving) return;

    ++redrawn;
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
