#pragma once

#include <map>

#include "engine/scene/world.h"
#include "engine/ui/pointer/pointer_module.h"

namespace engine {

/// Turns what the mouse and the fingers do into pointer events.
class PointerRouter : public System {
public:
    static constexpr float dragThreshold = 10;     ///< Pixels.
    static constexpr double multiClickTime = 0.3;  ///< Seconds of real time.

    PointerRouter();

    void add(PointerModule& module);
    /// The module in charge, if any.
    PointerModule* module() const;

    void run(Stage stage) override;

private:
    struct Pointer {
        PointerEvent event;
        Ref<Object> hovered, pressed, clickable;
        bool down = false;
    };
    struct LastPress {
        Ref<Object> target;
        PointerButton button = PointerButton::Left;
        double time = 0;
        int count = 0;
    };
    /// A cancelled press is released and its drag ends, but nothing is clicked or dropped.
    enum class Ending { LetGo, Cancelled };

    void followFingers();
    void followMouse();
    void restMouse();
    void followButton(Pointer& pointer, ButtonState button);
    void press(Pointer& pointer);
    int countClick(Object* target, PointerButton button);
    static void hover(Pointer& pointer, Object* under);
    static void drag(Pointer& pointer);
    static void release(Pointer& pointer, Ending ending);

    std::vector<Ref<PointerModule>> modules;
    std::array<Pointer, 3> mouse;  ///< By `PointerButton`; the left one does the hovering.
    std::map<int, Pointer> fingers;
    LastPress lastPress;
    /// Fingers also move the input's mouse. Where they leave it, it hovers over nothing until a real one stirs.
    std::optional<Vec2> mouseRestsAt;
};

/// Whether it or an ancestor has a running component with a pointer handler.
bool takesPointerEvents(Object& object);

}  // namespace engine
