#include "engine/render/gl/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/machine.h"
#include "engine/render/markers.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

// A depth buffer that starts at the eye tells apart only some centimetres at 300 m. A camera that magnifies therefore
// draws the distance and the foreground one after the other, each with the whole buffer.
constexpr float magnifyingFieldOfView = 25;
constexpr float foregroundDepth = 10;
constexpr float sliceOverlap = 1.002f;
// A camera that only clears depth, as the held weapon's does, draws in a thin slice at the front of the depth buffer
// rather than clear the whole of it again, which without a GPU costs as much as shading a good part of the picture.
// The slice still tells apart a tenth of a millimetre on a weapon in the hand.
constexpr float frontSlice = 1.0f / 128;

bool seeThrough(const MeshDraw& draw) {
    return draw.material->transparent() || draw.color.a < 1;
}

/// Small things come before the walls and the ground that they hide, so that fewer pixels are shaded twice; things of
/// like size go by material, because changing the texture is dear.
void sortSolids(std::vector<const MeshDraw*>& draws) {
    auto key = [](const MeshDraw* draw) {
        const Material& material = *draw->material;
        Vec3 size = draw->bounds.size();
        int sizeClass = std::ilogb(std::max({size.x, size.y, size.z, 1.0f})) / 2;
        return std::tuple(material.decal, material.blend, sizeClass, std::string_view(material.texture.name()),
                          material.gloss);
    };
    std::stable_sort(draws.begin(), draws.end(), [&](auto* a, auto* b) { return key(a) < key(b); });
}

/// Puts what lies between the near and far planes into `window`, a part of the depth buffer. This rather than
/// glDepthRangef, which OpenGL 3.3 lacks.
Mat4 intoDepthWindow(const Mat4& toClip, Vec2 window) {
    Mat4 squeeze(1);
    squeeze[2][2] = window.y - window.x;
    squeeze[3][2] = window.x + window.y - 1;
    return squeeze * toClip;
}

/// The scale of the cameras' pixels to the screen's: 1 unless the screen has more than `largestViewPixels`.
float viewScale(Vec2i pictureSize, int largestViewPixels) {
    float pixels = static_cast<float>(pictureSize.x) * static_cast<float>(pictureSize.y);
    if (largestViewPixels <= 0 || pixels <= static_cast<float>(largestViewPixels)) return 1;
    return std::sqrt(static_cast<float>(largestViewPixels) / pixels);
}

void clear(Color color, GLbitfield buffers, float alpha = 1) {
    glClearColor(color.r, color.g, color.b, alpha);
    glDepthMask(GL_TRUE);
    glClear(buffers);
}

}  // namespace

Painter::Painter(const Graphics& graphics)
    : graphics(graphics),
      casters(store),
      meshes(store, lighting, shadows, lampShadows, graphics.video),
      flats(store),
      sky(store) {}

int Painter::largestScale(Vec2i screenSize) const {
    return std::max(std::min(gl::largestSide(), Picture::largestSide) / std::max(screenSize.x, screenSize.y), 1);
}

void Painter::paint(const Overlay& overlay, Vec2i screenSize, int scale, int largestViewPixels,
                    const Rect& windowArea) {
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    store.dropUnused();
    // Shaders and maps come to megabytes each. What the last picture let go of goes back to the system now, once the
    // driver has let go of it too, rather than wait in the heap for the next scene.
    if (std::exchange(letGoOfMemory, false)) returnFreedMemory();
    letGoOfMemory = meshes.beginPicture(graphics.renderers, graphics.renderersGone);
    ++pictures;
    prepareLight();

    std::vector<DrawList> lists;
    for (const Camera* camera : activeCameras()) {
        if (camera->target.empty()) lists.push_back(gather(*camera));
    }
    paintViews(lists, overlay);

    // An enlarged picture is smooth enough by its size, and would need a great deal of memory for samples.
    int samples = scale > 1 ? 0 : graphics.video.samples;
    Vec2i pictureSize = screenSize * scale;
    float camerasScale = static_cast<float>(scale) * viewScale(pictureSize, largestViewPixels);
    Vec2i viewSize = glm::max(Vec2i(glm::round(Vec2(screenSize) * camerasScale)), 1);
    if (!canvas || !canvas->fits(viewSize, samples)) canvas.emplace(viewSize, samples);
    glBindFramebuffer(GL_FRAMEBUFFER, canvas->framebuffer());
    const Camera* first = lists.empty() ? nullptr : &lists.front().camera;
    if (!first || first->clear > Camera::Clear::Color || first->viewport != Rect{0, 0, 1, 1}) {
        clear({0, 0, 0}, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    paintCameras(lists, camerasScale);
    canvas->resolve();
    paintSkiesUnder(*canvas);
    // The interface is drawn at the screen's own pixels over the enlarged view, so that its text stays sharp. Where the
    // window shows the picture pixel for pixel, both go straight to it: a copy of a phone's whole screen costs as much
    // as a good part of the view.
    paintedInWindow = viewSize != pictureSize && windowArea.min() == Vec2() && windowArea.size() == Vec2(pictureSize);
    if (viewSize == pictureSize || paintedInWindow) {
        screen.reset();
    } else if (!screen || screen->size != pictureSize) {
        screen.emplace(pictureSize, GL_RGBA8);
    }
    if (viewSize != pictureSize) {
        glBindFramebuffer(GL_FRAMEBUFFER, paintedInWindow ? 0 : screen->framebuffer);
        flats.drawEnlarged(canvas->picture.texture, pictureSize);
    }
    flats.drawOverlay(overlay, screenSize, scale);
}

const gl::Surface& Painter::finished() const {
    return screen ? *screen : canvas->picture;
}

DrawList Painter::gather(const Camera& camera) const {
    DrawList list(camera);
    for (const Renderer* renderer : graphics.renderers) {
        if (!camera.layers.has(renderer->object().layer())) continue;
        guarded(*renderer, "drawing", [&] { renderer->draw(list); });
    }
    if (&camera == mainCamera().get()) drawMarkers(list);
    return list;
}

void Painter::prepareLight() {
    Ref<Camera> viewer = mainCamera();
    Vec3 eye = viewer ? viewer->object().position() : Vec3();
    const VideoSettings& video = graphics.video;
    lighting.gather(graphics.lights, graphics.environments.empty() ? nullptr : graphics.environments.back());
    lighting.choosePixelLamps(video, eye);

    bool anyShadows = viewer && video.shadows != ShadowMode::Off && video.shadowDistance > 0;
    bool sunShadows = anyShadows && lighting.sunShadows;
    if (!anyShadows) {
        casters.clear();
        shadows.switchOff();
        lampShadows.switchOff();
        return;
    }
    // The held weapon, which only its own camera sees, casts the lamps' shadows on itself, the hands and what is near,
    // but not the sun's: those would fall far off wherever the weapon pokes through a wall.
    LayerMask seen = LayerMask::none();
    for (const Camera* camera : activeCameras()) seen.bits |= camera->layers.bits;
    std::vector<MeshDraw> drawn;
    for (const Renderer* renderer : graphics.renderers) {
        const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer);
        if (mesh && mesh->castShadows && seen.has(mesh->object().layer())) mesh->addDraws(drawn, nullptr);
    }
    std::erase_if(drawn, [](const MeshDraw& draw) { return seeThrough(draw) || draw.material->decal; });
    casters.note(std::move(drawn));
    if (sunShadows) {
        shadows.update(casters, viewer->layers, eye, lighting.toSun, video);
    } else {
        shadows.switchOff();
    }
    if (lampShadows.update(casters, lighting, video)) letGoOfMemory = true;
}

/// A camera that draws into a texture costs nothing while no one shows that texture.
void Painter::paintViews(const std::vector<DrawList>& screenLists, const Overlay& overlay) {
    for (const Camera* camera : activeCameras()) {
        const std::string& view = camera->target;
        if (view.empty()) continue;
        auto quadShows = [&](const OverlayQuad& quad) { return quad.texture && quad.texture->view == view; };
        auto listShows = [&](const DrawList& list) { return list.shows(view); };
        if (std::none_of(overlay.begin(), overlay.end(), quadShows) &&
            std::none_of(screenLists.begin(), screenLists.end(), listShows)) {
            continue;
        }
        gl::Canvas& target = store.viewCanvas(view, camera->surfaceSize(), graphics.video.samples);
        DrawList list = gather(*camera);
        // A view whose camera, draws, light, shadows and settings are as they were still holds the same picture. Where
        // the shadows changed is known only from one picture to the next, so that holds only while the view is shown.
        ViewRecord record(list, lighting, graphics.video);
        auto painted = paintedViews.find(view);
        if (painted != paintedViews.end() && painted->second.record == record && painted->second.canvas == &target &&
            painted->second.picture == pictures - 1 && !shadows.changedWithin(casters, list.frustum) &&
            !lampShadows.changedWithin(casters, list.frustum)) {
            painted->second.picture = pictures;
            continue;
        }
        paintedViews.insert_or_assign(view, PaintedView{std::move(record), &target, pictures});
        store.viewInProgress = view;
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
        paintCamera(list, target, 1);
        target.resolve();
        paintSkiesUnder(target);
        store.viewInProgress.clear();
    }
}

/// A camera in a slice at the front of the depth buffer hides what every camera before it draws there. Its solids
/// therefore go first, into the buffer that the last of those has cleared, and the depth test spares the shading of
/// all that they hide, such as the ground under the held weapon; what is seen through comes after, over the picture.
void Painter::paintCameras(std::vector<DrawList>& lists, float scale) {
    std::vector<Vec2> windows;
    auto inFront = std::count_if(lists.begin() + std::min<std::size_t>(lists.size(), 1), lists.end(),
                                 [](const DrawList& list) { return list.camera.clear == Camera::Clear::Depth; });
    for (std::size_t i = 0; i < lists.size(); ++i) {
        bool layered = i > 0 && lists[i].camera.clear == Camera::Clear::Depth;
        inFront -= layered;
        float nearest = frontSlice * static_cast<float>(inFront);
        windows.push_back({nearest, layered ? nearest + frontSlice : 1});
    }
    std::size_t front = lists.size();
    while (front > 1 && windows[front - 1].y < 1 && !slicesDepth(lists[front - 1].camera)) --front;

    for (std::size_t i = 0; i + 1 < front; ++i) paintCamera(lists[i], *canvas, scale, windows[i]);
    if (front == lists.size()) {
        if (!lists.empty()) paintCamera(lists.back(), *canvas, scale, windows.back());
        return;
    }
    auto paintFrontSolids = [&] {
        for (std::size_t i = lists.size(); i-- > front;) {
            if (!aimAt(lists[i].camera, *canvas, scale)) continue;
            paintSlice(lists[i], *canvas, lists[i].camera.depthRange(), windows[i], Drawn::Solids);
        }
    };
    paintCamera(lists[front - 1], *canvas, scale, windows[front - 1], paintFrontSolids);
    for (std::size_t i = front; i < lists.size(); ++i) {
        paintCamera(lists[i], *canvas, scale, windows[i], nullptr, Drawn::SeeThrough);
    }
}

bool Painter::slicesDepth(const Camera& camera) {
    Vec2 range = camera.depthRange();
    return !camera.orthographic && camera.fieldOfView < magnifyingFieldOfView &&
           camera.clear != Camera::Clear::Nothing && range.x < foregroundDepth && range.y > 2 * foregroundDepth;
}

bool Painter::aimAt(const Camera& camera, const gl::Canvas& target, float scale) {
    Rect area = camera.pixelRect();
    Vec2i corner(area.min() * scale), size(area.size() * scale);
    if (size.x <= 0 || size.y <= 0) return false;
    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
    gl::setEnabled(GL_SCISSOR_TEST, corner != Vec2i() || size != target.picture.size);
    glEnable(GL_DEPTH_TEST);
    return true;
}

void Painter::paintCamera(DrawList& list, gl::Canvas& target, float scale, Vec2 depthWindow,
                          const std::function<void()>& beforeSolids, Drawn drawn) {
    const Camera& camera = list.camera;
    // Only a camera in a slice of its own has less than the whole buffer, and that slice is still clear.
    bool layered = depthWindow.y < 1;
    if (!aimAt(camera, target, scale)) {
        if (beforeSolids) beforeSolids();
        return;
    }

    bool withSky = camera.clear == Camera::Clear::Sky && lighting.sky;
    // With samples, each pixel that a triangle covers is shaded, hidden or not, and at some three times the cost of
    // one without: the sky, which covers them all, waits for the picture and goes under it where nothing was drawn.
    bool skyUnder = withSky && target.hasSamples();
    if (skyUnder) {
        skiesUnder.push_back({&list, scale});
        withSky = false;
    }
    bool withColor = camera.clear <= Camera::Clear::Color && !withSky;
    if (camera.clear != Camera::Clear::Nothing && !layered) {
        clear(camera.background, GL_DEPTH_BUFFER_BIT | (withColor ? GL_COLOR_BUFFER_BIT : 0), skyUnder ? 0 : 1);
    }
    flats.upload(list.flats);

    Vec2 range = camera.depthRange();
    if (slicesDepth(camera)) {
        paintSlice(list, target, {foregroundDepth, range.y}, depthWindow, drawn, std::exchange(withSky, false));
        clear({}, GL_DEPTH_BUFFER_BIT);
        range.y = foregroundDepth * sliceOverlap;
    }
    if (beforeSolids) {
        beforeSolids();
        aimAt(camera, target, scale);
    }
    paintSlice(list, target, range, depthWindow, drawn, withSky);
    glDisable(GL_SCISSOR_TEST);
}

void Painter::paintSlice(DrawList& list, gl::Canvas& target, Vec2 depthRange, Vec2 depthWindow, Drawn drawn,
                         bool withSky) {
    const Camera& camera = list.camera;
    Mat4 toClip = camera.worldToClip(depthRange.x, depthRange.y);
    Frustum frustum(toClip);
    toClip = intoDepthWindow(toClip, depthWindow);
    std::vector<const MeshDraw*> solid, blended;
    for (const MeshDraw& draw : list.meshes) {
        if (frustum.touches(draw.bounds)) (seeThrough(draw) ? blended : solid).push_back(&draw);
    }

    meshes.beginView(toClip, list.eye);
    if (drawn != Drawn::SeeThrough) {
        sortSolids(solid);
        for (const MeshDraw* draw : solid) meshes.draw(*draw);
    }
    if (drawn == Drawn::Solids) {
        glDisable(GL_POLYGON_OFFSET_FILL);
        return;
    }
    glDepthMask(GL_FALSE);
    if (withSky) sky.draw(lighting, list);

    const auto& flatDraws = list.flats.draws;
    bool soft = graphics.video.softParticles && camera.depthTexture && !camera.orthographic &&
                std::any_of(flatDraws.begin(), flatDraws.end(), [](auto& draw) { return draw.softness > 0; });
    if (soft) copyDepth(target);
    paintSeeThrough(list, blended, toClip, soft ? std::optional(SceneDepth{depthRange, depthWindow}) : std::nullopt);
    glDepthMask(GL_TRUE);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

/// Colours and their cover are premultiplied, so a sky that goes under is the sky that they were drawn over. The last
/// camera's sky goes first: it cleared what the ones before it drew in its part of the picture.
void Painter::paintSkiesUnder(const gl::Canvas& target) {
    if (skiesUnder.empty()) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    for (auto under = skiesUnder.rbegin(); under != skiesUnder.rend(); ++under) {
        if (!aimAt(under->list->camera, target, under->scale)) continue;
        glDisable(GL_DEPTH_TEST);
        sky.draw(lighting, *under->list);
    }
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    skiesUnder.clear();
}

void Painter::paintSeeThrough(const DrawList& list, const std::vector<const MeshDraw*>& meshDraws, const Mat4& toClip,
                              std::optional<SceneDepth> behind) {
    struct Entry {
        int sortingOrder;
        float depth;
        const MeshDraw* mesh;
        const FlatDraw* flat;
    };
    std::vector<Entry> entries;
    for (const MeshDraw* draw : meshDraws) {
        // A decal belongs to its surface, and so lies under whatever floats in the air.
        float depth = draw->material->decal ? infinity : list.depthOf(draw->bounds.centre());
        entries.push_back({draw->sortingOrder, depth, draw, nullptr});
    }
    for (const FlatDraw& draw : list.flats.draws) {
        entries.push_back({draw.sortingOrder, list.depthOf(draw.centre), nullptr, &draw});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.depth > b.depth;
    });

    glEnable(GL_BLEND);
    for (const Entry& entry : entries) {
        entry.mesh ? meshes.draw(*entry.mesh) : flats.draw(*entry.flat, toClip, behind);
    }
    glDisable(GL_BLEND);
}

void Painter::copyDepth(gl::Canvas& from) {
    Vec2i size = from.picture.size;
    if (!depthCopy || depthCopy->size != size) depthCopy.emplace(size, GL_DEPTH_COMPONENT24);
    gl::copy(from.framebuffer(), depthCopy->framebuffer, {}, size, GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, from.framebuffer());
    glActiveTexture(GL_TEXTURE0 + gl::DepthUnit);
    glBindTexture(GL_TEXTURE_2D, depthCopy->texture);
    glActiveTexture(GL_TEXTURE0 + gl::PictureUnit);
}

Picture Painter::readPicture() const {
    Picture picture(finished().size);
    glBindFramebuffer(GL_FRAMEBUFFER, finished().framebuffer);
    glReadPixels(0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

void Painter::copyToWindow(const Rect& area) const {
    if (paintedInWindow) return;
    Vec2i size = finished().size, low(area.min()), high(area.max());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (low != Vec2i()) clear({0, 0, 0}, GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, finished().framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT,
                      high - low == size ? GL_NEAREST : GL_LINEAR);
}

}  // namespace engine
