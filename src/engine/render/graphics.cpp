/*
 * Runs the drawing side of a frame by stages: markers are dropped at its start, renderers advance
 * after the late stage, and the picture is painted and shown at the end if the world is drawing.
 * Showing and capturing share one painting step, which creates the painter on first use, and
 * differ in where the picture goes.
 */
#include "engine/render/graphics.h"

#include <algorithm>

#include "engine/platform/machine.h"
#include "engine/platform/platform.h"
#include "engine/render/gl/painter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/describe/type.h"
#include "engine/scene/time.h"

namespace engine {

Graphics::Graphics() : largestViewPixels(host.largestViewPixels) {}
// Defined here because destroying the painter needs its full type, which the header only declares.
Graphics::~Graphics() = default;

void Graphics::run(Stage stage) {
    if (stage == Stage::BeginFrame) {
        markers.clear();
    } else if (stage == Stage::AfterLateFrame) {
        float seconds = frameTime();
        for (Renderer* renderer : renderers) renderer->advance(seconds);
    } else if (stage == Stage::Draw && world().drawing) {
        show();
    }
}

void Graphics::paint(int scale, const Rect& windowArea) {
    platform().beginDrawing();
    if (!painter) painter = std::make_unique<Painter>(*this);
    Overlay overlay;
    if (fillOverlay) fillOverlay(overlay);
    // A screen without extent still gets a picture of one pixel, so no size is zero.
    Vec2i size = glm::max(platform().screenSize(), 1);
    // A resolution chosen on the platform wins; 0 there falls back to the limit held here.
    int viewPixels = platform().viewPixels > 0 ? platform().viewPixels : largestViewPixels;
    // An enlarged picture is asked for its detail.
    painter->paint(overlay, size, std::clamp(scale, 1, painter->largestScale(size)), scale > 1 ? 0 : viewPixels,
                   windowArea);
}

void Graphics::show() {
    Rect area = platform().pictureArea();
    paint(1, area);
    if (area.width > 0) {
        painter->copyToWindow(area);
        platform().showPicture();
    } else {
        painter->waitUntilDone();
    }
}

Picture Graphics::capture(int scale) {
    // Painting comes first, so the picture read back is a new one and not the last one shown.
    paint(scale);
    return painter->readPicture();
}

Graphics& graphics() {
    return world().system<Graphics>();
}

void registerRenderTypes() {
    registerTypes<Camera, Light, Environment, MeshRenderer, SpriteRenderer, TrailRenderer, ParticleEmitter,
                  WorldText>();
}

}  // namespace engine
