/*
 * Fills one shared vertex buffer and draws ranges of it with the flat shader. A list has to be
 * uploaded before its draws are made, and the next upload replaces it; drawOverlay and
 * drawEnlarged upload lists of their own, so the draws of an earlier list must be done by then.
 * Textures and samplers are bound through the GpuStore. For single draws of a list, the depth test
 * and blending are left to the caller.
 */
#include "engine/render/gl/flat_painter.h"

#include <cstddef>

namespace engine {
namespace {

bool repeats(const Rect& uv) {
    constexpr float slack = 0.001f;
    // A mirrored rectangle can have its maximum below its minimum, so the corners are sorted
    // first.
    Vec2 low = glm::min(uv.min(), uv.max()), high = glm::max(uv.min(), uv.max());
    return std::min(low.x, low.y) < -slack || std::max(high.x, high.y) > 1 + slack;
}

void clipTo(const std::optional<Rect>& clip, int scale) {
    gl::setEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    // Both edges are rounded, not the width, so that boxes that touch share an edge: at scale 2, x
    // = 1.3 with a width of 2.4 covers pixels 3 to 7. OpenGL refuses a negative size, hence the
    // limit at 0.
    Vec2i low(roundToInt(clip->x * scale), roundToInt(clip->y * scale));
    Vec2i high(roundToInt(clip->max().x * scale), roundToInt(clip->max().y * scale));
    glScissor(low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0));
}

}  // namespace

FlatPainter::FlatPainter(GpuStore& store) : store(store), plain("flat", {{"SOFT", 0}}), soft("flat", {{"SOFT", 1}}) {
    // The vertex array remembers which buffer each attribute reads, so the buffer must be bound
    // before the attributes are set. Later uploads into the same buffer need no new description.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    gl::setAttribute(0, 3, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, position));
    gl::setAttribute(1, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, uv));
    gl::setAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(FlatVertex), offsetof(FlatVertex, color));
}

void FlatPainter::upload(const FlatList& list) {
    if (list.vertices.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, list.vertices.size() * sizeof(FlatVertex), list.vertices.data(), GL_STREAM_DRAW);
}

void FlatPainter::draw(const FlatDraw& flat, const Mat4& toClip, std::optional<SceneDepth> behind) {
    bool softened = behind && flat.softness > 0;
    if (softened) {
        soft.use();
        soft.set("softness", Vec3(behind->range, flat.softness));
        soft.set("depthWindow", behind->window);
    }
    // Text and sprites are put straight onto walls and signs.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -4);
    draw(flat, softened ? soft : plain, toClip, false);
}

void FlatPainter::draw(const FlatDraw& flat, gl::Program& program, const Mat4& toClip, bool repeat) {
    if (flat.count == 0) return;
    program.use();
    program.set("toClip", toClip);
    store.bind(flat.texture, {.repeat = repeat});
    glDisable(GL_CULL_FACE);
    glBindVertexArray(layout);
    glDrawArrays(GL_TRIANGLES, flat.first, flat.count);
}

void FlatPainter::drawOverlay(const Overlay& overlay, Vec2i screenSize, int scale) {
    FlatList list;
    std::vector<const OverlayQuad*> leaders;  // The first quad of each draw.
    for (const OverlayQuad& quad : overlay) {
        if (quad.color.a <= 0) continue;
        const OverlayQuad* leader = leaders.empty() ? nullptr : leaders.back();
        // Only neighbours are merged, as later quads must cover earlier ones: textures A, A, B, A
        // make three draws. Texture, clip and wrapping are fixed during a draw, so a change in one
        // of them starts another.
        if (!leader || leader->texture != quad.texture || leader->clip != quad.clip ||
            repeats(leader->uv) != repeats(quad.uv)) {
            // Each begin() is paired with one leader, so that leaders[i] describes list.draws[i]
            // below.
            list.begin({quad.texture.get()});
            leaders.push_back(&quad);
        }
        auto corner = [&](int index) { return Vec3(quad.corners[index], 0); };
        list.addQuad({corner(0), corner(1), corner(2), corner(3)}, quad.uv, quad.color, quad.color);
    }
    upload(list);

    glViewport(0, 0, screenSize.x * scale, screenSize.y * scale);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    Mat4 toClip = glm::ortho<float>(0, screenSize.x, 0, screenSize.y);
    for (std::size_t i = 0; i < leaders.size(); ++i) {
        clipTo(leaders[i]->clip, scale);
        draw(list.draws[i], plain, toClip, repeats(leaders[i]->uv));
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

// A drawn square rather than a copy between framebuffers, which without a GPU costs twice as much.
void FlatPainter::drawEnlarged(GLuint picture, Vec2i size) {
    FlatList list;
    list.begin({});
    // The corners are already in clip space, which is why the matrix is the identity.
    list.addQuad({Vec3(-1, -1, 0), Vec3(1, -1, 0), Vec3(1, 1, 0), Vec3(-1, 1, 0)}, {0, 0, 1, 1}, {}, {});
    upload(list);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    plain.use();
    plain.set("toClip", Mat4(1));
    store.bindPicture(picture);
    glBindVertexArray(layout);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(list.draws.front().count));
}

}  // namespace engine
