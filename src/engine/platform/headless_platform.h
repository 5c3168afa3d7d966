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

    std::vector<std::string> openedAddresses;

private:
    Vec2i size;
    std::vector<InputEvent> events;
};

}  // namespace engine
