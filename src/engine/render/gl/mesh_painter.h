#pragma once

#include <map>
#include <set>
#include <tuple>

#include "engine/render/gl/lamp_shadows.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/lighting.h"

namespace engine {

class Renderer;

/// Draws lit meshes, each with the cheapest shader that serves it.
class MeshPainter {
public:
    MeshPainter(GpuStore& store, const Lighting& lighting, const ShadowMap& shadows, const LampShadows& lampShadows,
                const VideoSettings& video)
        : store(store), lighting(lighting), shadows(shadows), lampShadows(lampShadows), video(video) {}

    /// `live` are the renderers that can still draw, of which `gone` have left so far. True when it let go of shaders
    /// that the settings or the scene no longer need.
    bool beginPicture(const std::vector<Renderer*>& live, int gone);
    void beginView(const Mat4& worldToClip, Vec3 eye);
    void draw(const MeshDraw& draw);

private:
    struct Features {
        bool textured, cutout, unlit, glossy, twoSided, fog, sun, softShadows;
        int cascades, lamps, lampShadows;

        auto operator<=>(const Features&) const = default;
    };
    struct Variant {
        explicit Variant(const Features& features);

        gl::Program program;
        int view = -1;  ///< The one whose uniforms it holds.
        int lastPicture = 0;
    };
    /// The lamps' light at the corners of one placed batch, kept until it or they change.
    struct LitMesh {
        std::weak_ptr<const Model::Batch> batch;
        Mat4 toWorld;
        std::vector<Lamp> steadyLamps, liveLamps;
        std::vector<CornerLight> steadyLight;
        gl::Buffer light;
        gl::VertexArray layout;
        int lastPicture = 0;
    };

    /// Whether the sun lights any corner of the draw.
    struct SunFacing {
        std::weak_ptr<const Model::Batch> batch;
        Mat4 toWorld;
        Vec3 toSun;
        bool faces = false;
        int lastPicture = 0;
    };

    /// Which pixel lamps light a triangle of a large placed batch, kept until it moves.
    struct LampReach {
        std::weak_ptr<const Model::Batch> batch;
        Mat4 toWorld;
        bool twoSided = false;                     ///< Its material's, which lamps on either side light.
        std::vector<std::pair<Lamp, bool>> lamps;  ///< Those of the last picture that it was drawn in.
        int lastPicture = 0;
    };

    void chooseLamps(const MeshDraw& draw);
    void drawInStretches(const MeshDraw& draw, const GpuMesh& mesh, Features features);
    bool lightsAnyTriangle(const MeshDraw& draw, const Lamp& lamp);
    bool facesSun(const MeshDraw& draw);
    GLuint litLayout(const MeshDraw& draw, const GpuMesh& mesh);
    Features featuresOf(const MeshDraw& draw);
    void useVariant(const Features& features, const MeshDraw& draw);
    void setViewUniforms(gl::Program& program) const;
    void setLampUniforms(gl::Program& program, const Features& features) const;
    void rehearseFlash(Features features, const MeshDraw& draw);

    GpuStore& store;
    const Lighting& lighting;
    const ShadowMap& shadows;
    const LampShadows& lampShadows;
    const VideoSettings& video;

    std::map<Features, Variant> variants;
    std::map<std::pair<const Renderer*, const Model::Batch*>, LitMesh> litMeshes;
    std::map<std::pair<const Renderer*, const Model::Batch*>, SunFacing> sunFacings;
    std::map<std::pair<const Renderer*, const Model::Batch*>, LampReach> lampReaches;
    std::vector<Lamp> steadyLamps, cornerLamps, pixelLamps;  ///< Of the draw in hand.
    std::vector<Lamp> allPixelLamps;                         ///< Of the draw in hand, while it goes in stretches.
    std::vector<unsigned> stretchParts;  ///< Of each of its stretches: a bit for each lamp, and one for the cascades.
    Mat4 worldToClip;
    Vec3 eye;
    int view = 0;
    int picture = 0;
    int goneAtSweep = 0, sweptPicture = 0;
    /// The settings that choose shaders, as they stood in the last picture.
    std::tuple<ShadowMode, int, int> shaderSettings{};
    int needsChanged = 0;    ///< The picture in which the settings last changed, or a scene's worth of renderers left.
    bool rehearsed = false;  ///< In this picture.
};

}  // namespace engine
