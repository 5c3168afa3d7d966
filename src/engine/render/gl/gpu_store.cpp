/*
 * Keeps OpenGL copies of meshes and textures, along with samplers and the canvases of views, each
 * made when first asked for. Meshes and textures are found by address and paired with a weak
 * pointer, since an address can be used again after its owner has died: an expired pointer means
 * that the copy must be made anew. dropUnused() removes such copies. bind() leads from a texture
 * to its copy and a matching sampler, with a white pixel for a null texture or a view that cannot
 * be shown.
 */
#include "engine/render/gl/gpu_store.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

constexpr Pixel whitePixel{255, 255, 255, 255};

/// Filtering colours with their alpha multiplied in keeps the hidden colour of clear pixels from bleeding out.
Picture premultiplied(Picture picture) {
    for (Pixel& pixel : picture.pixels) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255 = 100, and alpha
        // 0 leaves black.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
    return picture;
}

void upload(const Texture& texture) {
    // Multiplying comes before halving, so that the smaller levels do not mix in hidden colours
    // either. The levels go into the texture that the caller has bound.
    Picture picture = premultiplied(texture.picture());
    texture.dropPixels();
    while (std::max(picture.size.x, picture.size.y) > gl::largestSide()) picture = picture.halved();
    for (int level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, picture.size.x, picture.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.pixels.data());
        // The chain must reach a single pixel, 4 x 4 giving three levels, because a mipmap filter
        // treats a texture with missing levels as incomplete.
        if (!texture.mipmapped || picture.pixels.size() <= 1) break;
        picture = picture.halved();
    }
}

void uploadRows(const Picture& whole, int first, int end) {
    // The row at end is no longer part of the band. Multiplying works on this copy and leaves the
    // texture's own picture as it is.
    Picture band({whole.size.x, end - first});
    std::copy_n(&whole.at(0, first), band.pixels.size(), band.pixels.begin());
    band = premultiplied(std::move(band));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, band.size.x, band.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    band.pixels.data());
}

bool driverSays(GLenum topic, const char* word) {
    const auto* answer = reinterpret_cast<const char*>(glGetString(topic));
    return answer && std::strstr(answer, word);
}

}  // namespace

void GpuMesh::describeLayout() const {
    // The vertex array records the index buffer's binding, so it must be bound before this call.
    // Both buffers stay bound, which mesh() needs for its uploads.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    gl::setAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::setAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    gl::setAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::setAttribute(3, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, tint));
}

void GpuMesh::draw(int first, int end) const {
    // The arguments count stretches, and end itself is not drawn. The last stretch may be short,
    // hence the limit. OpenGL wants the start in bytes: index 300 lies at byte 1200.
    int firstIndex = first * stretchTriangles * 3, endIndex = std::min(end * stretchTriangles * 3, indexCount);
    glDrawElements(GL_TRIANGLES, endIndex - firstIndex, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::uintptr_t>(firstIndex) * sizeof(std::uint32_t)));
}

Sampling Sampling::of(const Material& material, const VideoSettings& video) {
    Sampling sampling;
    sampling.repeat = material.tiled();
    sampling.firstLevel = std::max(video.textureSizeLimit, 0);
    if (video.anisotropy == Anisotropy::Forced) sampling.anisotropy = 16;
    if (video.anisotropy == Anisotropy::On && material.tiled()) sampling.anisotropy = 4;
    // Reading one level instead of two halves what a wall costs without a GPU.
    sampling.blendLevels = sampling.anisotropy > 1 || !material.tiled();
    return sampling;
}

GpuStore::GpuStore() : white(std::make_shared<Texture>(Picture({1, 1}, whitePixel))) {
    // Mesa's CPU rasteriser offers the filter, but takes seconds over ground that reaches the horizon.
    if (driverSays(GL_RENDERER, "llvmpipe")) return;
    // A driver without the filter refuses the question, and leaves the answer as it was.
    GLfloat offered = 0;
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &offered);
    if (glGetError() == GL_NO_ERROR && offered > 1) mostAnisotropy = offered;
}

float GpuStore::levelBias(const Sampling& sampling) const {
    if (sampling.anisotropy > 1 && mostAnisotropy > 1) return 0;
    // With no anisotropic filter at work, a negative bias picks sharper levels instead: an
    // anisotropy of 1 gives -0.5, 4 gives -1 and 16 gives -1.5.
    return -0.5f - std::log2(static_cast<float>(sampling.anisotropy)) / 4;
}

const GpuMesh& GpuStore::mesh(const Model::Batch& batch) {
    GpuMesh& copy = meshes[&batch];
    // A new entry has an empty weak pointer, which also counts as expired. The mesh is read only
    // here, so it is taken as fixed while its batch lives.
    if (copy.source.expired()) {
        const Mesh& mesh = batch.mesh;
        copy.source = batch.weak_from_this();
        copy.indexCount = static_cast<int>(mesh.indices.size());
        copy.stretches.clear();
        for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
            if (i % (GpuMesh::stretchTriangles * 3) == 0) copy.stretches.emplace_back();
            copy.stretches.back().include(mesh.vertices[mesh.indices[i]].position);
        }
        glBindVertexArray(copy.layout);
        copy.describeLayout();
        glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(Vertex), mesh.vertices.data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.size() * sizeof(std::uint32_t), mesh.indices.data(),
                     GL_STATIC_DRAW);
    }
    return copy;
}

void GpuStore::bind(const Texture* texture, Sampling sampling) {
    if (texture && !texture->view.empty()) {
        auto view = views.find(texture->view);
        // A canvas must not be read while it is being drawn on, so a view that shows itself gets
        // the white pixel.
        if (view != views.end() && view->first != viewInProgress) return bindPicture(view->second->picture.texture);
        texture = nullptr;
    }
    if (!texture) texture = white.get();
    sampling.mipmapped = texture->mipmapped;
    glBindTexture(GL_TEXTURE_2D, upToDate(*texture));
    glBindSampler(gl::PictureUnit, sampler(sampling));
}

void GpuStore::bindPicture(GLuint texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindSampler(gl::PictureUnit, sampler({.mipmapped = false}));
}

GLuint GpuStore::upToDate(const Texture& texture) {
    GpuTexture& copy = textures[&texture];
    const std::optional<Vec2i> rows = texture.takeChangedRows();
    if (copy.source.expired() || copy.revision != texture.revision()) {
        // The braces make a new OpenGL texture and the old one goes with the temporary, so no
        // level of an earlier size remains.
        copy = {texture.weak_from_this(), {}, texture.revision()};
        glBindTexture(GL_TEXTURE_2D, copy.texture);
        upload(texture);
    } else if (rows) {
        glBindTexture(GL_TEXTURE_2D, copy.texture);
        uploadRows(texture.picture(), rows->x, rows->y);
    }
    return copy.texture;
}

GLuint GpuStore::sampler(const Sampling& sampling) {
    auto [entry, isNew] = samplers.try_emplace(sampling);
    GLuint name = entry->second;
    if (!isNew) return name;

    GLint levels = sampling.blendLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    // Each combination of settings has its own sampler, which overrides the texture's own
    // parameters, so one texture can be drawn both repeated and clamped.
    glSamplerParameteri(name, GL_TEXTURE_MIN_FILTER, sampling.mipmapped ? levels : GL_LINEAR);
    for (GLenum direction : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glSamplerParameteri(name, direction, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (sampling.firstLevel > 0) glSamplerParameterf(name, GL_TEXTURE_MIN_LOD, sampling.firstLevel);
    if (mostAnisotropy > 1) {
        glSamplerParameterf(name, GL_TEXTURE_MAX_ANISOTROPY_EXT, std::min<float>(sampling.anisotropy, mostAnisotropy));
    }
    return name;
}

gl::Canvas& GpuStore::viewCanvas(const std::string& view, Vec2i size, int samples) {
    auto found = views.find(view);
    if (found != views.end() && found->second->fits(size, samples)) return *found->second;
    // The new canvas is built before the old one is replaced, which therefore survives if this
    // throws. After a replacement, references to the old canvas are dead.
    auto canvas = std::make_unique<gl::Canvas>(size, samples);
    return *(views[view] = std::move(canvas));
}

void GpuStore::dropUnused() {
    // The store itself owns the white texture, so the copy of that one is never orphaned.
    auto orphaned = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(meshes, orphaned);
    std::erase_if(textures, orphaned);
}

}  // namespace engine
