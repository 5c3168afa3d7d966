/*
 * Follows the mouse and the fingers in the pointer stage and sends their events to the handlers.
 * While there are touches, only the fingers are followed. A pointer is first moved and its hit
 * renewed, then it hovers, and then its button or touch phase is handled. `press` chooses who
 * takes the press, the click and the drag, and these are kept until `release`. Handlers may change
 * the event between two steps, so the order of the calls and the repeated checks of `dragged`
 * matter.
 */
#include "engine/ui/pointer/pointer_router.h"

#include <algorithm>

#include "engine/platform/platform.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

// Null if the component is gone, not running or without this handler. The cast goes sideways,
// since the handlers are not derived from `Component`.
template <class Handler>
Handler* asRunning(Component* component) {
    return component && component->activeAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

/// The nearest object from `start` upwards that has such a handler. No event leaves its canvas.
template <class Handler>
Object* takerOf(Object* start) {
    for (Object* object = start; object; object = object->parent()) {
        const std::vector<Component*>& components = object->components();
        if (std::any_of(components.begin(), components.end(), asRunning<Handler>)) return object;
        // Checked after the components, so the object that holds the canvas can still take the
        // event itself.
        if (object->component<Canvas>()) break;
    }
    return nullptr;
}

// The target is passed by value because callers hand in `event.dragged`, which a handler may
// empty. The components are copied because a handler may add or remove some. Whether one is
// running is asked just before its turn, so an earlier handler can still switch it off.
template <class Handler>
void deliver(Ref<Object> target, void (Handler::*callback)(PointerEvent&), PointerEvent& event) {
    if (!target) return;
    const std::vector<Ref<Component>> components(target->components().begin(), target->components().end());
    for (const Ref<Component>& component : components) {
        if (auto* handler = asRunning<Handler>(component.get()))
            guarded(*component, "a pointer event", [&] { (handler->*callback)(event); });
    }
}

void moveTo(PointerEvent& event, Vec2 position, const PointerHit& over) {
    // Must come before the new position is stored, as it needs the old one.
    event.delta = position - event.position;
    event.position = position;
    event.over = over;
}

}  // namespace

bool takesPointerEvents(Object& object) {
    return takerOf<HoverHandler>(&object) || takerOf<PressHandler>(&object) || takerOf<ClickHandler>(&object) ||
           takerOf<DragHandler>(&object) || takerOf<DropHandler>(&object) || takerOf<WheelHandler>(&object);
}

PointerRouter::PointerRouter() {
    for (int index = 0; index < static_cast<int>(mouse.size()); ++index)
        mouse[index].event = {.id = -1 - index, .button = PointerButton(index), .position = input::mousePosition()};
    if (platform().info.kind == PlatformKind::Touch) mouseRestsAt = input::mousePosition();
}

void PointerRouter::add(PointerModule& module) {
    // A module that is enabled again moves to the end and so becomes the newest. Entries whose
    // module is gone are dropped on the way.
    std::erase_if(modules, [&](const Ref<PointerModule>& known) { return !known || known == &module; });
    modules.emplace_back(module);
}

PointerModule* PointerRouter::module() const {
    // Disabled modules stay in the list but are skipped, so the charge falls back to the one
    // enabled before.
    auto newest = std::find_if(modules.rbegin(), modules.rend(),
                               [](const Ref<PointerModule>& known) { return known && known->activeAndEnabled(); });
    return newest == modules.rend() ? nullptr : newest->get();
}

void PointerRouter::run(Stage stage) {
    if (stage != Stage::Pointer) return;
    if (!input::touches().empty()) {
        restMouse();
        followFingers();
        return;
    }
    if (mouseRestsAt != input::mousePosition() || input::anyPressed()) mouseRestsAt.reset();
    if (!mouseRestsAt) followMouse();
}

// Runs in each frame with touches. The first time it ends presses and hovering, after which it
// only keeps the resting place up to date.
void PointerRouter::restMouse() {
    mouseRestsAt = input::mousePosition();
    for (Pointer& pointer : mouse) {
        if (pointer.down) release(pointer, Ending::Cancelled);
        hover(pointer, nullptr);
    }
}

void PointerRouter::followFingers() {
    for (const Touch& touch : input::touches()) {
        // Adds only an unknown finger; a known one keeps its press and drag from frame to frame. A
        // new one starts at the touch itself, so its first `delta` is zero.
        Pointer& finger =
            fingers.try_emplace(touch.id, Pointer{{.id = touch.id, .position = touch.position}}).first->second;
        moveTo(finger.event, touch.position, pointerHitAt(touch.position));
        hover(finger, finger.event.over.object.get());

        if (touch.phase == TouchPhase::Began) {
            press(finger);
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            if (finger.down) release(finger, touch.phase == TouchPhase::Ended ? Ending::LetGo : Ending::Cancelled);
            // The object gets its exit event before the finger is forgotten.
            hover(finger, nullptr);
            fingers.erase(touch.id);
        } else if (finger.down) {
            drag(finger);
        }
    }
}

void PointerRouter::followMouse() {
    MouseState state = MouseState::read();
    if (PointerModule* inCharge = module()) guarded(*inCharge, "readMouse", [&] { state = inCharge->readMouse(); });

    Pointer& left = mouse.front();
    // Without a position the last one stays, so `delta` is zero and a drag stands still, while the
    // empty hit ends the hovering.
    const Vec2 position = state.position.value_or(left.event.position);
    const PointerHit over = state.position ? pointerHitAt(position) : PointerHit{};
    for (Pointer& pointer : mouse) {
        moveTo(pointer.event, position, over);
        pointer.event.wheel = state.wheel;
    }

    hover(left, over.object.get());
    for (std::size_t index = 0; index < mouse.size(); ++index) followButton(mouse[index], state.buttons[index]);
    if (state.wheel != Vec2(0)) deliver(takerOf<WheelHandler>(over.object.get()), &WheelHandler::onWheel, left.event);
}

// The steps cover several changes in one frame. For a whole click, the pointer is not yet down, so
// only the press and the last release happen. For a release and a new press that is still held,
// the old press ends first and the new one stays down.
void PointerRouter::followButton(Pointer& pointer, ButtonState button) {
    // Losing the focus lets go of every button, which is no click.
    const Ending ending = input::focused() ? Ending::LetGo : Ending::Cancelled;
    // The movement of this frame still belongs to the drag, so it is delivered before a release
    // can end it.
    if (pointer.down) drag(pointer);
    // A slow frame can hold a release and the next press, or a whole click.
    if (pointer.down && button.released) release(pointer, ending);
    if (button.pressed) press(pointer);
    if (pointer.down && !button.held) release(pointer, ending);
}

void PointerRouter::hover(Pointer& pointer, Object* under) {
    // Compares the takers, not what is right under the pointer: moving between two children of one
    // button causes no exit and enter.
    const Ref<Object> taker = takerOf<HoverHandler>(under);
    if (taker == pointer.hovered) return;
    // The new taker is stored before the old one hears of the exit.
    deliver(std::exchange(pointer.hovered, taker), &HoverHandler::onPointerExit, pointer.event);
    deliver(taker, &HoverHandler::onPointerEnter, pointer.event);
}

void PointerRouter::press(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    Object* under = event.over.object.get();
    pointer.down = true;
    // Each taker is sought by itself, so a button can get the press and the click while the panel
    // around it gets the drag.
    pointer.pressed = takerOf<PressHandler>(under);
    pointer.clickable = takerOf<ClickHandler>(under);
    event.dragged = takerOf<DragHandler>(under);
    event.pressPosition = event.position;
    event.delta = {};
    event.clickCount = countClick(pointer.clickable ? pointer.clickable.get() : under, event.button);
    // Comes last, so that a handler finds `dragged` already set and can empty it to refuse the
    // drag.
    deliver(pointer.pressed, &PressHandler::onPointerPress, event);
}

int PointerRouter::countClick(Object* target, PointerButton button) {
    // The time runs from the previous press, not from the first: presses on one target at 0, 0.2
    // and 0.4 seconds count 1, 2 and 3.
    const bool again =
        lastPress.target == target && lastPress.button == button && realTime() - lastPress.time <= multiClickTime;
    lastPress = {target, button, realTime(), again ? lastPress.count + 1 : 1};
    return lastPress.count;
}

void PointerRouter::drag(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    if (!event.dragged || event.delta == Vec2(0)) return;
    if (!event.dragging) {
        // Measured from the press in a straight line: a move by 6 and 8 pixels is 10 and starts
        // the drag. Once started, it goes on even if the pointer comes back.
        if (glm::distance(event.position, event.pressPosition) < dragThreshold) return;
        deliver(event.dragged, &DragHandler::onDragBegin, event);
        // The handler has called the drag off. `dragging` is still false, so no end event follows.
        if (!event.dragged) return;
        event.dragging = true;
        // A button that is carried along by a dragged panel stays under the pointer without being meant.
        if (pointer.clickable && pointer.clickable != event.dragged && pointer.clickable->isWithin(*event.dragged))
            pointer.clickable = nullptr;
    }
    deliver(event.dragged, &DragHandler::onDragMove, event);
}

void PointerRouter::release(Pointer& pointer, Ending ending) {
    PointerEvent& event = pointer.event;
    pointer.down = false;
    deliver(pointer.pressed, &PressHandler::onPointerRelease, event);
    if (ending == Ending::LetGo) {
        // Takers are compared here too, so the release may be over another child of the same
        // button.
        if (pointer.clickable == takerOf<ClickHandler>(event.over.object.get()))
            deliver(pointer.clickable, &ClickHandler::onPointerClick, event);
        if (event.dragging && event.dragged)
            deliver(takerOf<DropHandler>(event.over.object.get()), &DropHandler::onDrop, event);
    }
    // If a handler has emptied `dragged`, nobody gets the end event, but the state below is still
    // cleared for the next press.
    if (event.dragging) deliver(event.dragged, &DragHandler::onDragEnd, event);
    event.dragging = false;
    event.dragged = nullptr;
}

}  // namespace engine
