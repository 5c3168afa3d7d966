/*
 * Draws the sky as one triangle, with a ray through each point of the screen worked out from the
 * camera's axes. One of two variants of the same shader is used, depending on whether the sky has
 * clouds. The cloud picture is computed on the processor for the first cloudy sky and then kept.
 * The lighting must hold a sky, as it is read without a check.
 */
#include "engine/render/gl/sky_painter.h"

#include <cmath>

#include "engine/core/random.h"

namespace engine {
namespace {

constexpr int cloudSide = 256;

/// Billows from 0 to 1 that repeat at the picture's edges.
std::vector<float> cloudThickness() {
    Random random(7);
    std::vector<float> thickness(cloudSide * cloudSide, 0.5f);
    float strength = 0.3f;
    // Five grids, from 8 to 128 cells, each a little over half as strong as the last. Their sum
    // can stray 0.63 from the middle, so `cloudPicture` clamps it.
    for (int cells = 8; cells <= cloudSide / 2; cells *= 2, strength *= 0.55f) {
        std::vector<float> lattice(cells * cells);
        for (float& value : lattice) value = random.range(-strength, strength);
        // Wrapping the corner past the last cell to the first is what makes the edges meet.
        auto at = [&](int x, int y) { return lattice[y % cells * cells + x % cells]; };
        for (int i = 0; i < cloudSide * cloudSide; ++i) {
            // With 8 cells, pixel 40 lies at 1.25: in cell 1, blended by 0.16 towards cell 2.
            Vec2 place = Vec2(i % cloudSide, i / cloudSide) * (static_cast<float>(cells) / cloudSide);
            Vec2i cell(place);
            Vec2 t = glm::smoothstep(Vec2(0), Vec2(1), place - Vec2(cell));
            thickness[i] += glm::mix(glm::mix(at(cell.x, cell.y), at(cell.x + 1, cell.y), t.x),
                                     glm::mix(at(cell.x, cell.y + 1), at(cell.x + 1, cell.y + 1), t.x), t.y);
        }
    }
    return thickness;
}

/// Red is how thick the cloud is, green how brightly it is lit.
Picture cloudPicture() {
    // Three rows on and two pixels along. A thicker neighbour there darkens the cloud: at
    // thickness 0.5, a neighbour of 0.5 gives 0.9 and one of 0.8 gives 0.18.
    constexpr int shadowReach = 3 * cloudSide + 2;
    std::vector<float> thickness = cloudThickness();
    auto byte = [](float value) { return static_cast<std::uint8_t>(clamp01(value) * 255); };
    Picture picture{Vec2i(cloudSide)};
    for (std::size_t i = 0; i < thickness.size(); ++i) {
        float neighbour = thickness[(i + shadowReach) % thickness.size()];
        picture.pixels[i] = {byte(thickness[i]), byte(1.5f - neighbour * 2.4f + thickness[i] * 1.2f), 0, 255};
    }
    return picture;
}

}  // namespace

SkyPainter::SkyPainter(GpuStore& store) : store(store), clear("sky", {{"CLOUDS", 0}}), cloudy("sky", {{"CLOUDS", 1}}) {}

void SkyPainter::draw(const Lighting& lighting, const DrawList& view) {
    const Sky& sky = *lighting.sky;
    gl::Program& program = sky.clouds > 0 ? cloudy : clear;
    program.use();
    if (sky.clouds > 0) {
        if (!clouds) {
            clouds = std::make_shared<Texture>(cloudPicture());
            clouds->mipmapped = false;
        }
        store.bind(clouds.get(), {.repeat = true});
    }

    Vec2 half = view.camera.halfExtentAt(1);
    // Parallel rays would all meet the sky at one point, so an orthographic camera gets a made-up
    // perspective: half extents of 8 and 4.5 become 0.89 and 0.5.
    if (view.camera.orthographic) half /= 2 * half.y;
    program.set("screenToRay", glm::mat3(view.right * half.x, view.up * half.y, view.forward));
    const Vec3 colors[] = {sky.zenith.vec(), sky.horizon.vec(), sky.ground.vec()};
    program.set("skyColors", colors, 3);
    program.set("clouds", sky.cloudColor.withAlpha(sky.clouds).vec());
    program.set("toSun", lighting.toSun);
    float radius = glm::radians(sky.sunSize) / 2;
    bool showsSun = lighting.hasSun() && radius > 0;
    program.set("sunDisc", showsSun ? lighting.sunColor.withAlpha(radius * radius).vec() : Vec4(0, 0, 0, 1));

    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Core OpenGL draws only with a vertex array bound, even when no vertex data is read.
    glBindVertexArray(noCorners);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine
