#pragma once

#include <optional>
#include <vector>

#include "engine/render/gl/shadow_casters.h"

namespace engine {

/// The sun's shadows, in cascades that lie about the eye whichever way it looks. What stands still is drawn once and
/// kept until the eye has walked some way; only what moves is drawn again.
class ShadowMap {
public:
    static constexpr int mostCascades = 4;

    ShadowMap();

    /// Only what is on `layers` casts.
    void update(ShadowCasters& casters, LayerMask layers, Vec3 eye, Vec3 toSun, const VideoSettings& video);
    void switchOff();

    int cascadeCount() const { return static_cast<int>(cascades.size()); }
    /// Whether any of the box lies within the cascades, short of where their shadows have faded out.
    bool covers(const Bounds& bounds) const;
    void setUniforms(gl::Program& program) const;
    /// Whether a cascade was drawn anew in this picture where a camera that sees `seen` would show it.
    bool changedWithin(const ShadowCasters& casters, const Frustum& seen) const;

private:
    struct Cascade {
        Vec2 centre;
        float radius = 0;
        ShadowCasters::View view;
    };

    void makeMaps(const VideoSettings& video);
    void updateCascade(int index, ShadowCasters& casters, LayerMask layers);

    gl::Sampler comparing;
    std::optional<gl::Surface> stillMap, fullMap;
    std::vector<Cascade> cascades;
    Mat4 worldToShadow;  ///< x and y in metres; z from 0 to 1.
    ShadowMode drawnMode = ShadowMode::Off;
};

}  // namespace engine
