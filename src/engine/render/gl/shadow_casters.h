#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl/gpu_store.h"

namespace engine {

/// What casts shadows, and what of it has stood still long enough for its shadow to be drawn once and kept. The sun's
/// cascades and the lamps share one of these.
class ShadowCasters {
public:
    /// A caster as it stood when it was drawn.
    struct Stamp {
        const Model::Batch* batch;
        const Material* material;
        Mat4 toWorld;

        bool operator==(const Stamp&) const = default;
    };
    /// The casters that one map sees, as they were when it was last drawn.
    struct View {
        Mat4 toClip{0};
        std::vector<Stamp> still, moving;
        Bounds movingBounds;     ///< About `moving`.
        bool stillKept = false;  ///< Whether the still buffer holds `still`.
        int drawnIn = -1;        ///< The picture.
        Bounds changed;          ///< About every point whose shadow may have changed then.
    };

    explicit ShadowCasters(GpuStore& store);

    /// Once a picture, with all that casts shadows in it.
    void note(std::vector<MeshDraw> casters);
    void clear();

    const std::vector<MeshDraw>& all() const { return casters; }
    /// Whether `view` was drawn anew in this picture where a camera that sees `seen` would show it.
    bool changedWithin(const View& view, const Frustum& seen) const {
        return view.drawnIn == pictures && seen.touches(view.changed);
    }
    bool settled(const MeshDraw& caster) const;
    /// Depth as seen through `toClip`, into the bound framebuffer.
    void draw(const std::vector<Stamp>& stamps, const Mat4& toClip);

    /// Sorts what `view` sees into still and moving, and draws it where that changed. The still part is kept in
    /// `stillBuffer`, from which `buffer` is copied before the moving part is drawn over it; without anything moving,
    /// `buffer` alone serves.
    template <class Sees>
    void drawView(View& view, const Mat4& toClip, Sees sees, GLuint stillBuffer, GLuint buffer, Vec2i corner,
                  Vec2i size) {
        std::vector<Stamp> still, moving;
        Bounds movingBounds;
        for (const MeshDraw& caster : casters) {
            if (!sees(caster)) continue;
            bool isStill = settled(caster);
            (isStill ? still : moving).push_back({caster.batch, caster.material, caster.toWorld});
            if (!isStill) {
                movingBounds.include(caster.bounds.min);
                movingBounds.include(caster.bounds.max);
            }
        }
        redraw(view, toClip, std::move(still), std::move(moving), movingBounds, stillBuffer, buffer, corner, size);
    }

private:
    struct Motion {
        Mat4 toWorld;
        int stillFor = 0;  ///< Pictures.
        bool seen = false;
    };

    void redraw(View& view, const Mat4& toClip, std::vector<Stamp> still, std::vector<Stamp> moving,
                const Bounds& movingBounds, GLuint stillBuffer, GLuint buffer, Vec2i corner, Vec2i size);

    GpuStore& store;
    gl::Program solid, cutout;
    std::vector<MeshDraw> casters;
    std::unordered_map<const void*, Motion> motions;
    int pictures = 0;
};

}  // namespace engine
