#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl/gpu_store.h"

namespace engine {

/// The sun's shadows, in cascades that lie about the eye whichever way it looks. What stands still is drawn once and
/// kept until the eye has walked some way; only what moves is drawn again.
class ShadowMap {
public:
    static constexpr int mostCascades = 4;

    explicit ShadowMap(GpuStore& store);

    void update(const std::vector<MeshDraw>& casters, Vec3 eye, Vec3 toSun, const VideoSettings& video);
    void switchOff();

    int cascadeCount() const { return static_cast<int>(cascades.size()); }
    void setUniforms(gl::Program& program) const;

private:
    /// A caster as it stood when it was drawn.
    struct Stamp {
        const Model::Batch* batch;
        const Material* material;
        Mat4 toWorld;

        bool operator==(const Stamp&) const = default;
    };
    struct Cascade {
        Vec2 centre;
        float radius = 0;
        Mat4 toClip{0};
        std::vector<Stamp> still, moving;
    };
    struct Motion {
        Mat4 toWorld;
        int stillFor = 0;  ///< Pictures.
        bool seen = false;
    };

    void makeMaps(const VideoSettings& video);
    void noteMotion(const std::vector<MeshDraw>& casters);
    void updateCascade(int index, const std::vector<MeshDraw>& casters);
    void drawCasters(const std::vector<Stamp>& casters, const Mat4& toClip);

    GpuStore& store;
    gl::Program solid, cutout;
    gl::Sampler comparing;
    std::optional<gl::Surface> stillMap, fullMap;
    std::vector<Cascade> cascades;
    std::unordered_map<const void*, Motion> motions;
    Mat4 worldToShadow;  ///< x and y in metres; z from 0 to 1.
    ShadowMode drawnMode = ShadowMode::Off;
};

}  // namespace engine
