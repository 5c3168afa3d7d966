#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/video.h"

namespace engine {

/// Linear light from a painter's colour, with the gamma of 2 that the shaders use.
inline Vec3 linear(Color color) {
    return Vec3(color.vec() * color.vec());
}

/// A point or spot light as the shaders want it.
struct Lamp {
    Vec3 position;
    float range = 1;
    Vec3 light;
    Vec3 cone;  ///< A direction's share of the light is `coneOffset + dot(cone, direction)`, clamped and squared.
    float coneOffset = 1;
    LayerMask layers;
    const void* source = nullptr;  ///< Its light, which tells it from others frame after frame.
    bool castsShadows = false;     ///< Among the pixel lamps: its shadows are drawn.

    /// Whether the box is within the range: so far, at the corners of meshes, the light that comes back off the
    /// surroundings reaches.
    bool reaches(const Bounds& bounds, int layer) const;
    /// Whether the box is also within a spot's cone: so far its direct light, all that a pixel lamp gives, reaches.
    bool shinesOn(const Bounds& bounds, int layer) const;
    /// Whether its direct light may fall on any triangle of the mesh, placed by `toWorld`: within its range and cone,
    /// and on the side that it faces, or either side of a two-sided one.
    bool shinesOnAny(const Mesh& mesh, const Mat4& toWorld, int layer, bool twoSided) const;
    /// Whether it lights the same places as `other`, however bright either is.
    bool sameReach(const Lamp& other) const;
    bool operator==(const Lamp&) const = default;
};

/// What lamps bring to one corner of a mesh.
struct CornerLight {
    Vec3 light;
    Vec3 towards;  ///< Where most of it comes from; of any length.
};

/// Adds the lamps' light to each corner's. `bounce` is the share that comes back off the surroundings, from all sides.
void lightCorners(std::vector<CornerLight>& corners, const Mesh& mesh, const Mat4& toWorld,
                  const std::vector<Lamp>& lamps, float bounce, bool twoSided);

/// All the light of one picture.
class Lighting {
public:
    static constexpr int mostPixelLamps = 10;

    void gather(const std::vector<Light*>& lights, const Environment* environment);
    /// Moves the lamps that matter most to the eye into `pixelLamps`, those that cast shadows first, as many as the
    /// settings have pixel lights.
    void choosePixelLamps(const VideoSettings& video, Vec3 eye);

    bool hasSun() const { return sunLight != Vec3(); }
    /// Whether the light that a lamp came from is still in the world, lit or not. One that has gone, with its scene
    /// or by itself, never shines again.
    bool stillHas(const void* source) const { return histories.contains(static_cast<const Light*>(source)); }

    Vec3 ambient[3];  ///< Above, around, below.
    Vec3 toSun{0, 1, 0};
    Vec3 sunLight;
    Color sunColor;
    bool sunShadows = false;
    const Sky* sky = nullptr;
    Color fogColor;
    float fogDistance = 0;
    std::vector<Lamp> steadyLamps;  ///< Lit at the corners of meshes, once.
    std::vector<Lamp> liveLamps;    ///< Lit at the corners of meshes, afresh when they change.
    std::vector<Lamp> pixelLamps;   ///< Lit pixel by pixel; the one that matters most first.

private:
    struct History {
        Ref<Light> light;
        Lamp lamp;
        bool changed = false;
    };

    void takeEnvironment(const Environment* environment);
    void takeSun(const Light& sun);
    void takeLamp(Light& light);

    std::unordered_map<const Light*, History> histories;
};

}  // namespace engine
