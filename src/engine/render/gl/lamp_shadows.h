#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/gl/shadow_casters.h"
#include "engine/render/lighting.h"

namespace engine {

/// The shadows of the pixel lamps that cast them, each as the six faces of a cube of depth about the lamp, laid out
/// three by two in one picture: the software renderer reads a flat map several times faster than a cube. What stands
/// still is drawn once and kept while the lamp stays where it is; a lamp's cube is kept a while after it has stopped
/// casting, so that walking to and fro costs nothing.
class LampShadows {
public:
    static constexpr int mostLamps = 4;

    LampShadows();

    /// Draws the cubes of the first of the pixel lamps that cast shadows. True when it let go of cubes.
    bool update(ShadowCasters& casters, const Lighting& lighting, const VideoSettings& video);
    void switchOff();

    /// How many of the first of `lamps` have their shadows drawn.
    int shadowedCount(const std::vector<Lamp>& lamps) const;
    /// Whether a face of a cube in use was drawn anew in this picture where a camera that sees `seen` would show it.
    bool changedWithin(const ShadowCasters& casters, const Frustum& seen) const;
    /// For the first `count` of `lamps`.
    void setUniforms(gl::Program& program, const std::vector<Lamp>& lamps, int count) const;

private:
    struct Cube {
        Cube(const Lamp& lamp, int side)
            : lamp(lamp),
              side(side),
              still(Vec2i(3, 2) * side, GL_DEPTH_COMPONENT16),
              full(Vec2i(3, 2) * side, GL_DEPTH_COMPONENT16) {}

        Lamp lamp;
        int side;  ///< Of a face, in texels.
        gl::Surface still, full;
        std::array<ShadowCasters::View, 6> faces;
        int unit = -1;  ///< Where it is bound in this picture; -1 while it casts nothing.
        int lastPicture = 0;
    };

    Cube& cubeOf(const Lamp& lamp, int side);
    void updateCube(Cube& cube, ShadowCasters& casters);
    const Cube* bound(const Lamp& lamp) const;

    gl::Sampler comparing;
    std::vector<std::unique_ptr<Cube>> cubes;
    int picture = 0;
};

}  // namespace engine
