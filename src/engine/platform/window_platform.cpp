/*
 * Runs the game in an SDL window: opens it with an OpenGL context, paces frames, turns SDL's
 * events into the engine's and manages resolution and cursor. Events gather in one queue, which
 * pollEvents fills and hands over. Three measures are in play: the window's points, its pixels,
 * and the pixels of the picture, which may be smaller and is then enlarged with bars beside it.
 * Positions of mouse and fingers pass through toScreen, which ends in picture pixels counted from
 * the bottom left.
 */
#include "engine/platform/window_platform.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/platform/machine.h"
#include "engine/platform/sdl_keys.h"

namespace engine {
namespace {

using EventType = InputEvent::Type;

const Vec2i usualWindow{1280, 720};
const Vec2i smallestWindow{320, 200};
/// Offered beside the display's own modes: any size can be enlarged to fill it, and small ones help a slow machine.
const Vec2i commonSizes[] = {{960, 540}, {1280, 720}, {1600, 900}, {1920, 1080}};
// Frames a second while the window is minimised, whatever the frame rate target says.
constexpr int hiddenFrameRate = 20;

double now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency();
}

const char* openGlName() {
    return host.openGlEs ? "OpenGL ES 3" : "OpenGL 3.3";
}

SDL_Window* openWindow(const std::string& title, std::optional<Vec2i> windowSize) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        host.openGlEs ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, host.openGlEs ? 0 : 3);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // The window itself gets no depth buffer; whatever needs depth has to draw into a target of
    // its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Vec2i size = windowSize.value_or(usualWindow);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // No size given means full screen at the desktop's own resolution.
    if (!windowSize) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) throw Error("cannot open a window with {}: {}", openGlName(), SDL_GetError());
    SDL_SetWindowMinimumSize(window, smallestWindow.x, smallestWindow.y);
    return window;
}

// The result belongs to the caller, and is null when SDL cannot make it.
SDL_Cursor* makeCursor(const Picture& picture, Vec2 hotSpot) {
    std::vector<Pixel> topFirst;
    // Pictures hold their bottom row first, SDL wants the top one first.
    for (int y = picture.size.y - 1; y >= 0; --y) {
        topFirst.insert(topFirst.end(), &picture.at(0, y), &picture.at(0, y) + picture.size.x);
    }
    // The surface only borrows the pixels, so it must be gone before topFirst is.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topFirst.data(), picture.size.x, picture.size.y, 32,
                                                              picture.size.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
    // SDL refuses a hot spot outside the image. In one 32 pixels wide, 40 becomes 31.
    Vec2i spot = glm::clamp(Vec2i(hotSpot), Vec2i(), picture.size - 1);
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, spot.x, spot.y);
    SDL_FreeSurface(surface);
    return cursor;
}

}  // namespace

WindowPlatform::Video::Video() {
    // Otherwise SDL would also report each touch as a mouse event, and it would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("there is no display: {}", SDL_GetError());
    // With no display SDL falls back on a driver whose windows nobody can see.
    std::string_view driver = SDL_GetCurrentVideoDriver();
    // Someone who names a driver through SDL's hint may still have one of these.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // The destructor does not run for a constructor that throws.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("there is no display to open a window on");
    }
}

WindowPlatform::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

WindowPlatform::WindowPlatform(PlatformInfo platformInfo, std::optional<Vec2i> windowSize)
    : Platform(std::move(platformInfo)),
      window(openWindow(info.productName, windowSize), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext),
      cursor(nullptr, SDL_FreeCursor),
      staysInWindow(windowSize.has_value()),
      lastFrameStart(now()) {
    // The window is already held by its member, so throwing here still destroys it.
    if (!context) throw Error("this machine offers no {}: {}", openGlName(), SDL_GetError());
    // Needs a current context, which creating one has just provided.
    loadOpenGl();
    SDL_StopTextInput();  // Held letters must not call up an input method.
}

WindowPlatform::~WindowPlatform() = default;

// Sleeps until the next frame is due and returns the seconds since the previous call, sleep
// included. The first call counts from construction.
double WindowPlatform::waitForNextFrame() {
    bool hidden = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED;
    int rate = hidden ? hiddenFrameRate : frameRateTarget;
    if (rate > 0 && !host.pacesFrames) {
        // Counting from when the frame was due, not from when it came, evens out the sleep's whole milliseconds.
        nextFrameDue = std::max(nextFrameDue + 1.0 / rate, now());
        SDL_Delay(std::max(roundToInt((nextFrameDue - now()) * 1000), 0));
    }
    double start = now();
    return start - std::exchange(lastFrameStart, start);
}

std::vector<InputEvent> WindowPlatform::pollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) translate(event);
    // Also delivers what was queued outside translate, as setCursorLocked does.
    return std::exchange(events, {});
}

void WindowPlatform::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: quit(); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.push_back({EventType::FocusGained});
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.push_back({EventType::FocusLost});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key makes SDL send repeats; only the first press is passed on.
            if (Key key = keyFromSdl(event.key.keysym); key != Key::None && !event.key.repeat) {
                events.push_back({event.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp, key});
            }
            break;
        case SDL_MOUSEWHEEL:
            events.push_back({EventType::Wheel, Key::None, {event.wheel.preciseX, event.wheel.preciseY}});
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: mouseIsFinger() ? translateMouseAsFinger(event) : translateMouse(event); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: translateFinger(event); break;
        default: break;
    }
}

// The position is queued before the button, so that a press is handled where it happened. A locked
// cursor is reported at the middle of the screen.
void WindowPlatform::translateMouse(const SDL_Event& event) {
    bool moved = event.type == SDL_MOUSEMOTION;
    Vec2 place = moved ? mouseToScreen(event.motion.x, event.motion.y) : mouseToScreen(event.button.x, event.button.y);
    events.push_back({EventType::PointerAt, Key::None, cursorLocked() ? Vec2(screenSize()) / 2.0f : place});
    if (moved) {
        // SDL's y grows downwards and the engine's upwards: a move up by 5 arrives as -5 and
        // leaves as 5.
        events.push_back({EventType::MouseMotion, Key::None, Vec2(event.motion.xrel, -event.motion.yrel)});
    } else if (Key key = keyFromSdlButton(event.button.button); key != Key::None) {
        events.push_back({event.type == SDL_MOUSEBUTTONDOWN ? EventType::KeyDown : EventType::KeyUp, key});
    }
}

void WindowPlatform::translateMouseAsFinger(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        // Moving without the left button held is no touch.
        if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
        events.push_back({EventType::TouchMove, Key::None, mouseToScreen(event.motion.x, event.motion.y)});
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        events.push_back({event.type == SDL_MOUSEBUTTONDOWN ? EventType::TouchDown : EventType::TouchUp, Key::None,
                          mouseToScreen(event.button.x, event.button.y)});
    }
}

void WindowPlatform::translateFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad is a mouse.
    if (event.type == SDL_FINGERDOWN) {
        // Takes the smallest free number. With fingers 0 and 1 down, lifting 0 makes the next
        // finger 0 again, while 1 keeps its number.
        int id = 0;
        while (std::any_of(fingerIds.begin(), fingerIds.end(), [&](auto& taken) { return taken.second == id; })) ++id;
        fingerIds[finger.fingerId] = id;
    }
    auto known = fingerIds.find(finger.fingerId);
    // A finger that was not seen going down has no number, and its moves and lift are dropped.
    if (known == fingerIds.end()) return;
    EventType type = event.type == SDL_FINGERDOWN ? EventType::TouchDown
                     : event.type == SDL_FINGERUP ? EventType::TouchUp
                                                  : EventType::TouchMove;
    events.push_back({type, Key::None, toScreen({finger.x, finger.y}), known->second});
    // Erased last, since the event above still reads the number through this iterator.
    if (type == EventType::TouchUp) fingerIds.erase(known);
}

Vec2i WindowPlatform::windowPixels() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    // At least 1 each way, because pictureArea and toScreen divide by sizes that come from here.
    return glm::max(size, 1);
}

Vec2i WindowPlatform::windowPoints() const {
    Vec2i points;
    // Points are the unit of SDL's mouse positions. On a high-density display there are fewer of
    // them than pixels.
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    return glm::max(points, 1);
}

Vec2i WindowPlatform::screenSize() const {
    // Without a chosen picture size the picture has the window's own pixels.
    return pictureSize.value_or(windowPixels());
}

// The largest area of the picture's shape that fits, centred. A 1280 by 720 picture in a 1920 by
// 1200 window is scaled by 1.5 to 1920 by 1080 and starts 60 pixels up.
Rect WindowPlatform::pictureArea() const {
    Vec2 room = windowPixels(), picture = screenSize();
    Vec2 size = glm::round(picture * std::min(room.x / picture.x, room.y / picture.y));
    Vec2 corner = glm::floor((room - size) / 2.0f);
    return {corner.x, corner.y, size.x, size.y};
}

// Takes shares of the window from its top left. In the example of pictureArea, (0.5, 0.05) is
// pixel (960, 1140), which is (640, 720) in the picture: the middle of its top edge. Places in the
// bars fall outside the picture's range: a share of 0 from the top gives a height of 760.
Vec2 WindowPlatform::toScreen(Vec2 windowShare) const {
    Rect area = pictureArea();
    Vec2 pixel = Vec2(windowShare.x, 1 - windowShare.y) * Vec2(windowPixels());
    return (pixel - area.min()) / area.size() * Vec2(screenSize());
}

Vec2 WindowPlatform::mouseToScreen(int x, int y) const {
    // The half aims at the middle of the point: across 100 points, 0 becomes 0.005 and 99 becomes
    // 0.995.
    return toScreen((Vec2(x, y) + 0.5f) / Vec2(windowPoints()));
}

void WindowPlatform::openAddress(const std::string& address) {
    // Anything else would have the desktop open a local file or run a program.
    if (!address.starts_with("https://") && !address.starts_with("http://")) {
        logWarning("'{}' is not a web address", address);
    } else if (SDL_OpenURL(address.c_str()) != 0) {
        logWarning("cannot open {}: {}", address, SDL_GetError());
    }
}

Vec2i WindowPlatform::nativeResolution() const {
    if (host.sizedByPage) return windowPixels();
    SDL_DisplayMode mode;
    // The desktop's mode, not the window's size; the window's pixels stand in when SDL cannot
    // tell.
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode) != 0) return windowPixels();
    return {mode.w, mode.h};
}

std::vector<Vec2i> WindowPlatform::resolutions() const {
    // A page offers one pixel of the view to each of its points, which a sharp screen has several pixels to.
    if (host.sizedByPage) return {windowPoints()};
    Vec2i native = nativeResolution();
    std::vector<Vec2i> sizes{native};
    for (Vec2i size : commonSizes) {
        // Both sides must fit: a display of 1366 by 768 adds 960 by 540 and 1280 by 720 but not
        // 1600 by 900.
        if (size.x <= native.x && size.y <= native.y) sizes.push_back(size);
    }
    int display = SDL_GetWindowDisplayIndex(window.get());
    // SDL reports failure as a negative count, which skips the loop.
    for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i) {
        if (SDL_DisplayMode mode; SDL_GetDisplayMode(display, i, &mode) == 0) sizes.emplace_back(mode.w, mode.h);
    }
    // By width, then by height. Equal sizes stay in the list.
    std::sort(sizes.begin(), sizes.end(), [](Vec2i a, Vec2i b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); });
    return sizes;
}

void WindowPlatform::setResolution(Vec2i size, bool fullScreen) {
    if (size.x <= 0 || size.y <= 0) return;
    if (host.sizedByPage) {
        // The canvas keeps its size and only the 3D view's budget changes: 1280 by 720 allows
        // 921600 pixels. Choosing the canvas's full size lifts the choice and leaves the limit to
        // the machine.
        viewPixels = size == nativeResolution() ? 0 : size.x * size.y;
        return;
    }
    // A window opened at a given size keeps it.
    if (staysInWindow) return;
    // The display's mode is never switched. A smaller full-screen resolution becomes a smaller
    // picture, which pictureArea enlarges.
    SDL_SetWindowFullscreen(window.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullScreen) SDL_SetWindowSize(window.get(), size.x, size.y);
    // A window, or full screen at the native size, needs no separate picture size.
    pictureSize = fullScreen && size != nativeResolution() ? std::optional(size) : std::nullopt;
}

void WindowPlatform::beginDrawing() {
    // The swap interval is touched only when the wish has changed, and not at all where the host
    // paces the frames.
    if (appliedSync == verticalSync || host.pacesFrames) return;
    SDL_GL_SetSwapInterval(verticalSync ? 1 : 0);
    appliedSync = verticalSync;
}

void WindowPlatform::showPicture() {
    SDL_GL_SwapWindow(window.get());
}

void WindowPlatform::setCursorImage(const TextureRef& image, Vec2 hotSpot) {
    // Asking again for the same cursor costs nothing, so it need not be built anew.
    if (image == cursorImage() && hotSpot == cursorHotSpot) return;
    Platform::setCursorImage(image, hotSpot);
    cursorHotSpot = hotSpot;
    SDL_Cursor* made = image ? makeCursor(image->picture(), hotSpot) : nullptr;
    // An empty image, or one SDL cannot turn into a cursor, brings the default arrow.
    SDL_SetCursor(made ? made : SDL_GetDefaultCursor());
    // Frees the previous cursor, and so comes after SDL has been given another.
    cursor.reset(made);
}

void WindowPlatform::setCursorLocked(bool locked) {
    if (locked == cursorLocked()) return;
    Platform::setCursorLocked(locked);
    // Here the lock is only noted: relative motion would take away the positions that touches are
    // made from.
    if (mouseIsFinger()) return;
    Vec2i points;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    // While the mouse is relative a warp moves nothing; it only decides where the cursor comes back.
    if (!locked) SDL_WarpMouseInWindow(window.get(), points.x / 2, points.y / 2);
    SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
    // Tells the game at once where the pointer now counts as being, without waiting for the mouse
    // to move.
    events.push_back({EventType::PointerAt, Key::None, Vec2(screenSize()) / 2.0f});
}

void WindowPlatform::setCursorVisible(bool visible) {
    Platform::setCursorVisible(visible);
    // A mouse that plays the finger stays visible, though cursorVisible still reports what was
    // asked for.
    SDL_ShowCursor(visible || mouseIsFinger() ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace engine
