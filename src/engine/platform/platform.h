#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/text.h"
#include "engine/input/input.h"

namespace engine {

enum class PlatformKind { Desktop, Touch, Browser };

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

    /// What the devices did since the last call.
    virtual std::vector<InputEvent> pollEvents() = 0;
    virtual Vec2i screenSize() const = 0;  ///< Pixels.
    virtual DateTime localTime() const;
    virtual void openAddress(const std::string& address) = 0;

    /// A locked cursor is held in place while the mouse goes on reporting motion.
    virtual void setCursorLocked(bool locked) { isCursorLocked = locked; }
    virtual void setCursorVisible(bool visible) { isCursorVisible = visible; }
    bool cursorLocked() const { return isCursorLocked; }
    bool cursorVisible() const { return isCursorVisible; }

    /// The program ends after the current frame.
    void quit() { isQuitting = true; }
    bool quitting() const { return isQuitting; }

private:
    bool isCursorLocked = false;
    bool isCursorVisible = true;
    bool isQuitting = false;
};

/// The running world's platform.
Platform& platform();

}  // namespace engine
