#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/gpu_store.h"
#include "engine/render/lighting.h"

namespace engine {

/// Fills what nothing has been drawn on with the sky.
class SkyPainter {
public:
    explicit SkyPainter(GpuStore& store);

    void draw(const Lighting& lighting, const DrawList& view);

private:
    GpuStore& store;
    gl::Program clear, cloudy;
    gl::VertexArray noCorners;
    std::shared_ptr<Texture> clouds;
};

}  // namespace engine
