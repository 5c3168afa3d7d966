#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/platform/sound_device.h"
#include "engine/render/texture.h"

namespace engine {

class AdvertService;

enum class PlatformKind { Desktop, Touch, Browser };

enum class Orientation { Any, Portrait, LandscapeLeft, LandscapeRight };

/// What the platform queries answer. Fixed when the program starts.
struct PlatformInfo {
    PlatformKind kind = PlatformKind::Desktop;
    bool authoring = false;  ///< Someone is building scenes: markers are drawn and tools say more.
    std::string productName;
    std::string version;
    std::filesystem::path dataFolder;  ///< Saves and preferences.
    std::uint32_t tickCount = 1;       ///< What the game seeds its random numbers from.
};

/// The one seam to the machine.
class Platform {
public:
    explicit Platform(PlatformInfo info) : info(std::move(info)) {}
    virtual ~Platform() = default;

    const PlatformInfo info;
    std::unique_ptr<SoundDevice> soundDevice;  ///< Null when the game runs silent. Set before a world is made.
    AdvertService* adverts = nullptr;          ///< Null when there is none. Whoever sets it clears it before it goes.

    /// What the devices did since the last call.
    virtual std::vector<InputEvent> pollEvents() = 0;
    virtual Vec2i screenSize() const = 0;  ///< Pixels.
    virtual DateTime localTime() const;
    virtual void openAddress(const std::string& address) = 0;

    /// What the display offers, the smallest first; a size may come once for each refresh rate.
    virtual std::vector<Vec2i> resolutions() const = 0;
    virtual Vec2i nativeResolution() const = 0;
    virtual void setResolution(Vec2i size, bool fullScreen) = 0;
    /// The most pixels that the 3D view draws with, where the chosen resolution decides it rather than the display;
    /// 0 leaves it to the machine.
    int viewPixels = 0;

    bool verticalSync = false;
    int frameRateTarget = -1;                    ///< Frames a second; no limit when it is 0 or less.
    Orientation orientation = Orientation::Any;  ///< Only a display that can turn heeds it.

    /// Makes an OpenGL ES 3 context current. Throws when the machine has none.
    virtual void beginDrawing() = 0;
    /// Where in the window's pixels the finished picture goes; empty when there is no window.
    virtual Rect pictureArea() const { return {}; }
    virtual void showPicture() {}

    /// `hotSpot` is in pixels from the image's top left. An empty image brings back the system's arrow.
    virtual void setCursorImage(const TextureRef& image, Vec2 /*hotSpot*/) { shownCursor = image; }
    const TextureRef& cursorImage() const { return shownCursor; }

    /// A locked cursor is held in place while the mouse goes on reporting motion.
    virtual void setCursorLocked(bool locked) { isCursorLocked = locked; }
    virtual void setCursorVisible(bool visible) { isCursorVisible = visible; }
    bool cursorLocked() const { return isCursorLocked; }
    bool cursorVisible() const { return isCursorVisible; }

    /// The program ends after the current frame.
    void quit() { isQuitting = true; }
    bool quitting() const { return isQuitting; }

private:
    TextureRef shownCursor;
    bool isCursorLocked = false;
    bool isCursorVisible = true;
    bool isQuitting = false;
};

/// The running world's platform.
Platform& platform();

}  // namespace engine
