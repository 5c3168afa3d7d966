#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/platform/platform.h"

struct SDL_Cursor;
struct SDL_Window;
union SDL_Event;

namespace engine {

/// The real machine: a window with OpenGL ES 3, the keyboard, the mouse and fingers. As a touch platform it takes
/// the mouse for a finger.
class WindowPlatform : public Platform {
public:
    /// With `windowSize` the game stays in a window; otherwise it fills the display. Throws when there is no display
    /// or no OpenGL ES 3.
    WindowPlatform(PlatformInfo info, std::optional<Vec2i> windowSize);
    ~WindowPlatform() override;

    /// Sleeps for what the frame-rate target leaves of this frame, and tells the seconds since the last call.
    double waitForNextFrame();

    std::vector<InputEvent> pollEvents() override;
    Vec2i screenSize() const override;
    void openAddress(const std::string& address) override;

    std::vector<Vec2i> resolutions() const override;
    Vec2i nativeResolution() const override;
    /// In full screen the display keeps its mode, and the picture is drawn at `size` and enlarged. On a page the
    /// canvas keeps its size, and only the 3D view is drawn with `size`'s pixels.
    void setResolution(Vec2i size, bool fullScreen) override;

    void beginDrawing() override;
    Rect pictureArea() const override;
    void showPicture() override;

    void setCursorImage(const TextureRef& image, Vec2 hotSpot) override;
    void setCursorLocked(bool locked) override;
    void setCursorVisible(bool visible) override;

private:
    /// Keeps SDL's video running.
    struct Video {
        Video();
        ~Video();
    };

    void translate(const SDL_Event& event);
    void translateMouse(const SDL_Event& event);
    void translateMouseAsFinger(const SDL_Event& event);
    void translateFinger(const SDL_Event& event);
    Vec2i windowPixels() const;
    /// The window's size in the desktop's units, which a sharp screen has several pixels to.
    Vec2i windowPoints() const;
    /// From fractions of the window, counted from its top left.
    Vec2 toScreen(Vec2 windowShare) const;
    Vec2 mouseToScreen(int x, int y) const;
    bool mouseIsFinger() const { return info.kind == PlatformKind::Touch; }

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> cursor;
    Vec2 cursorHotSpot;

    bool staysInWindow;
    std::optional<Vec2i> pictureSize;  ///< When it is not the window's.
    std::optional<bool> appliedSync;
    std::vector<InputEvent> events;
    std::map<std::int64_t, int> fingerIds;  ///< From the device's numbers to small ones.
    double lastFrameStart = 0;
    double nextFrameDue = 0;
};

}  // namespace engine
