/*
 * Turns a frame's device events into state that game code can query. beginFrame first clears what
 * lasts one frame, then applies events held back from the frame before, then the new ones; setKey
 * and applyTouch record the changes. The query functions read the InputState of the current world.
 * Key and button queries leave out captured keys, while the OnDevice variants see them. Mouse
 * motion, wheel and touches are not filtered by capture.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/error.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float axisPerPixel = 0.1f;
constexpr float axisPerNotch = 0.1f;

bool isRealKey(Key key) {
    return key > Key::None && static_cast<int>(key) < keyCodeLimit;
}

bool isSet(const std::bitset<keyCodeLimit>& keys, Key key) {
    // The range check comes first, because indexing a bitset is unchecked. Key::None is never set,
    // which lets a button leave its second key out.
    return isRealKey(key) && keys[static_cast<std::size_t>(key)];
}

bool isLifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

bool isButtonSet(const std::bitset<keyCodeLimit>& keys, std::string_view name) {
    struct Button {
        std::string_view name;
        Key key, other;
    };
    constexpr Button buttons[] = {
        {"Fire1", Key::LeftControl, Key::Mouse0},  {"Fire2", Key::LeftAlt, Key::Mouse1},
        {"Fire3", Key::LeftShift, Key::Mouse2},    {"Jump", Key::Space, Key::None},
        {"Submit", Key::Return, Key::KeypadEnter}, {"Cancel", Key::Escape, Key::None},
    };
    for (const Button& button : buttons) {
        if (button.name == name) return isSet(keys, button.key) || isSet(keys, button.other);
    }
    // A misspelt name throws instead of reading as a button that is not held.
    throw Error("there is no input button '{}'", name);
}

float eitherHeld(Key key, Key other) {
    return input::held(key) || input::held(other) ? 1 : 0;
}

}  // namespace

void InputState::beginFrame(const std::vector<InputEvent>& events) {
    // Runs before the new events, so a captured key stays hidden through the frame in which it is
    // released and is freed in the next.
    captured &= held;
    pressed.reset();
    released.reset();
    mouseMotion = wheel = Vec2(0);
    // Lifted touches stay in the list for the one frame in which their end can be seen.
    std::erase_if(touches, isLifted);
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }

    // The list is emptied before the loop because apply may postpone events again. Older events go
    // first to keep their order.
    for (const InputEvent& event : std::exchange(postponed, {})) apply(event);
    for (const InputEvent& event : events) apply(event);
}

void InputState::apply(const InputEvent& event) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case Type::KeyDown: return setKey(event.key, true);
        case Type::KeyUp: return setKey(event.key, false);
        case Type::PointerAt: mousePosition = event.value; return;
        case Type::MouseMotion: mouseMotion += event.value; return;
        case Type::Wheel: wheel += event.value; return;
        case Type::TouchDown:
        case Type::TouchMove:
        case Type::TouchUp: return applyTouch(event);
        case Type::FocusGained: focused = true; return;
        case Type::FocusLost: focused = false; return letGoOfEverything();
    }
}

void InputState::applyTouch(const InputEvent& event) {
    auto touch = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.id == event.touchId; });
    if (touch == touches.end()) {
        // A move or lift of an unknown touch is ignored, for example one that was cancelled and
        // has since been removed.
        if (event.type != InputEvent::Type::TouchDown) return;
        touch = touches.insert(touches.end(), {event.touchId, TouchPhase::Began, event.value, Vec2(0)});
    } else if (touch->phase == TouchPhase::Began || isLifted(*touch)) {
        // A touch shows its beginning or end for a whole frame, so further events for it wait. A
        // tap with down and up in one frame reads as Began now and Ended in the next.
        return postponed.push_back(event);
    } else {
        // Sums the moves of a frame; the position must be updated after this line, not before.
        touch->delta += event.value - touch->position;
        touch->position = event.value;
        touch->phase = event.type == InputEvent::Type::TouchUp ? TouchPhase::Ended : TouchPhase::Moved;
    }

    // Only the first touch in the list acts as the mouse.
    if (touch != touches.begin()) return;
    mousePosition = touch->position;
    // Beginning presses the left button and ending releases it; a move changes just the position.
    if (touch->phase != TouchPhase::Moved) setKey(Key::Mouse0, touch->phase == TouchPhase::Began);
}

void InputState::setKey(Key key, bool down) {
    // Repeated downs of a held key stop here, so `pressed` marks only the change.
    if (!isRealKey(key) || isSet(held, key) == down) return;
    auto code = static_cast<std::size_t>(key);
    held[code] = down;
    (down ? pressed : released)[code] = true;
    // Capture is decided at the press: a key that was already down when capturing began stays
    // visible to the game.
    if (down && capturing) captured[code] = true;
}

void InputState::letGoOfEverything() {
    // Keys held when focus is lost count as released, since their key-up may never arrive.
    released |= held;
    held.reset();
    postponed.clear();
    // Cancelled touches are removed by the next beginFrame.
    for (Touch& touch : touches) touch.phase = TouchPhase::Canceled;
}

namespace input {
namespace {

std::bitset<keyCodeLimit> uncaptured(const std::bitset<keyCodeLimit>& keys) {
    return keys & ~world().input.captured;
}

}  // namespace

// A tap that is over within one frame still counts as held in that frame.
bool held(Key key) {
    return isSet(uncaptured(world().input.held), key) || pressed(key);
}

bool pressed(Key key) {
    return isSet(uncaptured(world().input.pressed), key);
}

bool released(Key key) {
    return isSet(uncaptured(world().input.released), key);
}

bool anyHeld() {
    return uncaptured(world().input.held).any() || anyPressed();
}

bool anyPressed() {
    return uncaptured(world().input.pressed).any();
}

bool buttonHeld(std::string_view name) {
    return isButtonSet(uncaptured(world().input.held), name) || buttonPressed(name);
}

bool buttonPressed(std::string_view name) {
    return isButtonSet(uncaptured(world().input.pressed), name);
}

void captureKeys(bool on) {
    // Switching capture off does not free keys captured earlier; they stay hidden until released.
    world().input.capturing = on;
}

bool heldOnDevice(Key key) {
    const InputState& state = world().input;
    // Includes `pressed` for the same reason as held(): a tap may already be over.
    return isSet(state.held, key) || isSet(state.pressed, key);
}

bool anyPressedOnDevice() {
    return world().input.pressed.any();
}

float axis(std::string_view name) {
    const InputState& state = world().input;
    // Pointer axes are the frame's summed motion, so they can go beyond 1: 25 pixels give 2.5.
    if (name == "Mouse X") return state.mouseMotion.x * axisPerPixel;
    if (name == "Mouse Y") return state.mouseMotion.y * axisPerPixel;
    if (name == "Mouse ScrollWheel") return state.wheel.y * axisPerNotch;
    // Opposite keys cancel out, and two keys for the same direction still count as 1.
    if (name == "Horizontal") return eitherHeld(Key::D, Key::RightArrow) - eitherHeld(Key::A, Key::LeftArrow);
    if (name == "Vertical") return eitherHeld(Key::W, Key::UpArrow) - eitherHeld(Key::S, Key::DownArrow);
    throw Error("there is no input axis '{}'", name);
}

Vec2 mousePosition() {
    return world().input.mousePosition;
}

Vec2 wheel() {
    return world().input.wheel;
}

const std::vector<Touch>& touches() {
    return world().input.touches;
}

bool focused() {
    return world().input.focused;
}

}  // namespace input
}  // namespace engine
