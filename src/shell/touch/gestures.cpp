/*
 * Turns pointer input into movement and scale through four independent components. Drag_MT
 * remembers where its object was grabbed and keeps that point under the pointer; Inspect_Zoom and
 * PinchZoom both poll pinch() every frame and apply its result with opposite signs; Arrasta_Touch
 * logs pointer events and follows the mouse or the first touch. keepInsideParent is a free
 * function, so that a control restoring its stored place can use it too.
 */
#include "shell/touch/gestures.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

constexpr float largestInspectScale = 3;  ///< The length of the scale vector.
constexpr float smallestCanvasScale = 0.1f;

/// By how many pixels exactly two fingers came closer in this frame.
std::optional<float> pinch() {
    const std::vector<Touch>& fingers = input::touches();
    if (fingers.size() != 2) return std::nullopt;
    const Vec2 apart = fingers[0].position - fingers[1].position;
    // Taking each finger's delta back off its position gives the distance one frame ago. Fingers
    // now at x 100 and 300, the first having come from 80, were 220 apart and are 200 apart, so
    // the result is 20; spreading gives a negative number.
    return glm::length(apart - fingers[0].delta + fingers[1].delta) - glm::length(apart);
}

}  // namespace

void keepInsideParent(Object& element, const Object& parent) {
    const Rect own = rectOf(element), room = rectOf(parent);
    // The limits allow for an origin that is not in the middle: an element from 0 to 100 in a
    // parent from -400 to 400 may stand between -400 and 300.
    const Vec2 low = room.min() - own.min(), high = room.max() - own.max();
    const Vec3 place = element.localPosition();
    element.setLocalPosition({clamp(place.x, low.x, high.x), clamp(place.y, low.y, high.y), place.z});
}

Vec3 Drag_MT::placeOf(Vec2 screenPoint) const {
    if (object().layer() == layerNamed("UI")) return {screenPoint, 0};
    const Camera& camera = *mainCamera();
    return camera.screenToWorld({screenPoint, object().position().z - camera.object().position().z});
}

void Drag_MT::onPointerPress(PointerEvent& event) {
    touch_id = event.id;
    press_pos = event.pressPosition;
    angle = modulo = 0;
    if (Drag) Off_Set = object().position() - placeOf(event.position);
}

void Drag_MT::onDragMove(PointerEvent& event) {
    // A child that takes presses itself, such as a button, keeps the press from coming here.
    if (!dragging && event.pressPosition != press_pos) {
        // onPointerPress takes the offset from event.position, so the copy is set back to the
        // press point. For a press at x 100 and a first step at 110, the object would otherwise
        // trail the pointer by 10 pixels. With Drag off, dragging stays false, and the press_pos
        // stored here is what keeps later steps from repeating this.
        PointerEvent press = event;
        press.position = event.pressPosition;
        onPointerPress(press);
    }
    if (Drag) dragging = true;
    if (Drag && event.id == touch_id)
        object().setPosition({Vec2(placeOf(event.position) + Off_Set), object().position().z});
    if (Swipe) measureSwipe(Swipe_C_Rel ? event.delta : event.position - press_pos);
}

void Drag_MT::measureSwipe(Vec2 swipe) {
    angle = glm::degrees(std::atan2(swipe.x, swipe.y));
    modulo = glm::length(swipe);
    modulo_max = std::max(modulo_max, modulo);
    if (!txt_Debug) return;
    txt_Debug->text =
        "Faz Swipe = " + formatNumber(angle, "F1") + "o " + formatNumber(modulo, "F1") + " = " + object().name;
}

void Drag_MT::onDragEnd(PointerEvent&) {
    dragging = false;
    if (Swipe) modulo_max = 0;
}

void Drag_MT::onWake() {
    if (!panelRectTransform) panelRectTransform = object();
    if (!parentRectTransform) parentRectTransform = object().parent();
}

void Drag_MT::onFrame() {
    if (clampInsideParent) keepInsideParent(*panelRectTransform, *parentRectTransform);
}

void Drag_MT::describe(Type<Drag_MT>& type) {
    using T = Drag_MT;
    type.members<&T::txt_Debug, &T::Drag, &T::Swipe, &T::Swipe_C_Rel, &T::clampInsideParent, &T::panelRectTransform,
                 &T::parentRectTransform, &T::dragging, &T::touch_id, &T::Off_Set, &T::angle, &T::modulo,
                 &T::modulo_max, &T::press_pos>();
}

void Inspect_Zoom::onFrame() {
    std::optional<float> closer = pinch();
    if (!closer) return;
    Vec3 scale = object().localScale() + Vec3(1, 1, 0) * *closer * orthoZoomSpeed;
    // Moving from zero by at most the limit caps the vector's length and keeps its proportions:
    // (3, 3, 1) is about 4.36 long and becomes roughly (2.06, 2.06, 0.69), so z can shrink as
    // well.
    object().setLocalScale(moveTowards(Vec3(0), scale, largestInspectScale));
}

void Inspect_Zoom::describe(Type<Inspect_Zoom>& type) {
    type.members<&Inspect_Zoom::perspectiveZoomSpeed, &Inspect_Zoom::orthoZoomSpeed>();
}

void PinchZoom::onFrame() {
    if (std::optional<float> closer = pinch()) {
        // Spreading makes closer negative and so adds to the factor: 2 pixels at a speed of 0.5
        // add 1. The floor keeps a hard pinch from taking the factor to zero or below.
        canvas->scaleFactor = std::max(canvas->scaleFactor - *closer * zoomSpeed, smallestCanvasScale);
    }
}

void PinchZoom::describe(Type<PinchZoom>& type) {
    type.members<&PinchZoom::canvas, &PinchZoom::zoomSpeed>();
}

void Arrasta_Touch::report(const char* event, int* counter) {
    const std::string line = fmt::format("{} / {}", event, object().name);
    // The counters are static, so all probes share them. The third press, on an object named box,
    // shows "3Press / box" but logs "Press / box"; a click passes no counter.
    const std::string count = counter ? std::to_string(++*counter) : "";
    logInfo("{}", line);
    if (txt_temp) txt_temp->text = count + line;
}

void Arrasta_Touch::onDragMove(PointerEvent&) {
    const bool byMouse = input::touches().empty();
    logInfo("Drag by {} / {}", byMouse ? "mouse" : "touch", object().name);
    const Vec3 point(byMouse ? input::mousePosition() : input::touches().front().position, 0);
    object().setPosition(object().tag == "GUI" ? point : Vec3(Vec2(mainCamera()->screenToWorld(point)), 0));
}

void Arrasta_Touch::describe(Type<Arrasta_Touch>& type) {
    using T = Arrasta_Touch;
    type.members<&T::txt_temp, &T::enter, &T::exit, &T::down, &T::up>();
}
