#pragma once

#include <bitset>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/input/key.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int id = 0;  ///< The same from landing to lifting; 0 or more.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  ///< Pixels from the bottom left.
    Vec2 delta;     ///< Since the last frame.
};

/// One thing that a device did, as the platform reports it.
struct InputEvent {
    enum class Type {
        KeyDown,
        KeyUp,
        PointerAt,    ///< `value` is the place, in pixels from the bottom left.
        MouseMotion,  ///< `value` is raw motion in pixels, y up.
        Wheel,        ///< `value` is in notches.
        TouchDown,    ///< For touches `value` is the place.
        TouchMove,
        TouchUp,
        FocusGained,
        FocusLost,
    };

    Type type;
    Key key = Key::None;
    Vec2 value;
    int touchId = 0;
};

/// What the devices did in one frame.
class InputState {
public:
    /// Forgets the last frame's presses and motion, then takes this frame's events in order.
    void beginFrame(const std::vector<InputEvent>& events);

    std::bitset<keyCodeLimit> held, pressed, released;
    /// Keys that went down while `capturing`. The queries read them as up until they have been let go.
    std::bitset<keyCodeLimit> captured;
    bool capturing = false;
    Vec2 mousePosition, mouseMotion, wheel;
    std::vector<Touch> touches;
    bool focused = true;

private:
    void apply(const InputEvent& event);
    void applyTouch(const InputEvent& event);
    void setKey(Key key, bool down);
    void letGoOfEverything();

    /// What a finger did after landing or lifting in this frame waits for the next, so that no tap is lost.
    std::vector<InputEvent> postponed;
};

/// The running world's input. The first finger also acts as the mouse and its left button.
namespace input {

bool held(Key key);
bool pressed(Key key);   ///< Went down in this frame.
bool released(Key key);  ///< Went up in this frame.
bool anyHeld();
bool anyPressed();

/// "Fire1", "Fire2", "Fire3", "Jump", "Submit" or "Cancel".
bool buttonHeld(std::string_view name);
bool buttonPressed(std::string_view name);
/// "Mouse X" and "Mouse Y" (0.1 per pixel), "Mouse ScrollWheel" (0.1 per notch), "Horizontal" and "Vertical".
float axis(std::string_view name);

/// While on, the keys that go down belong to the caller alone, as a prompt for a key needs: all the queries above,
/// and the pointer, read them as up until they are let go, even when that is after the capture ended.
void captureKeys(bool on);
/// What the devices do, captured keys included.
bool heldOnDevice(Key key);
bool anyPressedOnDevice();

Vec2 mousePosition();  ///< Pixels from the bottom left.
Vec2 wheel();          ///< Notches in this frame.
const std::vector<Touch>& touches();
bool focused();

}  // namespace input
}  // namespace engine
