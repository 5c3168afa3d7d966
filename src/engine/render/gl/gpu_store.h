#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/render/gl/gl.h"
#include "engine/render/model.h"
#include "engine/render/video.h"

namespace engine {

struct GpuMesh {
    /// Triangles that follow one another in a mesh lie near one another, as its shapes are built.
    static constexpr int stretchTriangles = 32;

    std::weak_ptr<const Model::Batch> source;
    gl::Buffer vertices, indices;
    gl::VertexArray layout;
    int indexCount = 0;
    std::vector<Bounds> stretches;  ///< The box about each `stretchTriangles` in turn, where the mesh is.

    /// Points the bound vertex array at this mesh.
    void describeLayout() const;
    void draw() const { glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr); }
    /// The stretches from `first` to before `end`.
    void draw(int first, int end) const;
};

/// How a texture is read.
struct Sampling {
    bool repeat = false;
    bool mipmapped = true;
    bool blendLevels = true;
    int anisotropy = 1;
    int firstLevel = 0;

    static Sampling of(const Material& material, const VideoSettings& video);
    auto operator<=>(const Sampling&) const = default;
};

/// The driver's copies of meshes and textures, each kept while its original lives.
class GpuStore {
public:
    GpuStore();

    const GpuMesh& mesh(const Model::Batch& batch);
    /// Null binds plain white.
    void bind(const Texture* texture, Sampling sampling);
    /// A picture that a camera drew, which has no smaller levels.
    void bindPicture(GLuint texture);
    /// Without an anisotropic filter, slanted surfaces are kept sharp by reading finer levels than is safe.
    float levelBias(const Sampling& sampling) const;
    /// What cameras with this `target` draw on.
    gl::Canvas& viewCanvas(const std::string& view, Vec2i size, int samples);
    void dropUnused();

    std::string viewInProgress;  ///< A view cannot show itself; it shows white instead.

private:
    struct GpuTexture {
        std::weak_ptr<const Texture> source;
        gl::Texture texture;
        int revision = -1;
    };

    GLuint upToDate(const Texture& texture);
    GLuint sampler(const Sampling& sampling);

    std::unordered_map<const Model::Batch*, GpuMesh> meshes;
    std::unordered_map<const Texture*, GpuTexture> textures;
    std::map<Sampling, gl::Sampler> samplers;
    std::map<std::string, std::unique_ptr<gl::Canvas>> views;
    std::shared_ptr<Texture> white;
    float mostAnisotropy = 1;
};

/// From a mesh's texture coordinates to the texture's.
inline Vec2 uvScaleOf(const Material& material) {
    return material.tiled() ? 1.0f / material.tile.metres : Vec2(1);
}

}  // namespace engine
