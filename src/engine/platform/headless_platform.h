#pragma once

#include <utility>

#include "engine/platform/platform.h"

namespace engine {

/// A machine with no window and no devices: whoever drives it supplies the input.
class HeadlessPlatform : public Platform {
public:
    HeadlessPlatform(PlatformInfo info, Vec2i size) : Platform(std::move(info)), size(size) {}

    /// The event arrives in the next frame.
    void push(const InputEvent& event) { events.push_back(event); }

    std::vector<InputEvent> pollEvents() override { return std::exchange(events, {}); }
    Vec2i screenSize() const override { return size; }
    void openAddress(const std::string& address) override { openedAddresses.push_back(address); }

    std::vector<Vec2i> resolutions() const override { return offeredResolutions; }
    Vec2i nativeResolution() const override { return size; }
    /// Only notes the wish: scripts count on the screen keeping its size.
    void setResolution(Vec2i wanted, bool /*fullScreen*/) override { chosenResolution = wanted; }
    /// Draws into memory. The context is made at the first call and serves the whole process.
    void beginDrawing() override;

    std::vector<std::string> openedAddresses;
    std::vector<Vec2i> offeredResolutions{{800, 600}, {1024, 768}, {1280, 720}};
    Vec2i chosenResolution;

private:
    Vec2i size;
    std::vector<InputEvent> events;
};

}  // namespace engine
