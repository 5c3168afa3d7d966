/*
 * Turns a request to click or drag an object into raw mouse, finger or wheel events, spread over
 * frames as a player's would be. Both entry points make a Hand, call reach to get the pointer onto
 * the object, and only then press. With a free cursor, reach scrolls the target into view and
 * moves to an uncovered spot; with a locked one, it turns the view instead. Hand remembers its
 * place and whether it is down, so one click or drag must go through one Hand from press to
 * release.
 */
#include "support/driver/pointing.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer/pointer_router.h"
#include "engine/ui/widgets/scroll.h"
#include "support/driver/driver.h"
#include "support/driver/spots.h"
#include "support/driver/view_turning.h"

using namespace engine;

namespace {

constexpr int fingerId = 0;
constexpr int framesPerStroke = 6;
constexpr int framesBeforeDrop = 3;  // Lets the contacts of what is carried catch up.
constexpr int mostScrolls = 50;
constexpr int mostSpotsFaced = 5;

/// The mouse or one finger.
class Hand {
public:
    // A finger can only stand in for Mouse0, so another button is refused before any event is
    // sent.
    Hand(Driver& driver, Key button) : driver(driver), button(button) {
        if (isFinger() && button != Key::Mouse0) throw Error("a finger has no such button");
    }

    bool isFinger() const { return driver.options().platform == PlatformKind::Touch; }

    /// A finger that is not down gets there through the air.
    void moveTo(Vec2 spot) {
        place = spot;
        if (!isFinger()) driver.pointAt(place);
        if (isFinger() && down) touch(InputEvent::Type::TouchMove);
        driver.frames();
    }

    void strokeTo(Vec2 spot) {
        // Copied, since moveTo overwrites place at each step. Going from x 0 to 60 in six frames,
        // the hand stops at 10, 20 and so on, and ends on 60.
        const Vec2 start = place;
        for (int frame = 1; frame <= framesPerStroke; ++frame)
            moveTo(lerp(start, spot, static_cast<float>(frame) / framesPerStroke));
    }

    void press() { setDown(true); }
    void release() { setDown(false); }

private:
    void touch(InputEvent::Type type) { driver.push({.type = type, .value = place, .touchId = fingerId}); }

    void setDown(bool pressed) {
        down = pressed;
        if (isFinger()) {
            touch(down ? InputEvent::Type::TouchDown : InputEvent::Type::TouchUp);
        } else {
            driver.setKey(button, down);
        }
        // A frame passes after each change, so a press and the release after it do not fall into
        // the same frame.
        driver.frames();
    }

    Driver& driver;
    Key button;
    Vec2 place;
    bool down = false;
};

// Compares only the height of the target's centre with the view. After mostScrolls attempts it
// returns without an error, and uncoveredSpot then judges whether the target can be reached.
void scrollIntoView(Driver& driver, const Object& target) {
    const ScrollArea* area = target.componentAbove<ScrollArea>();
    if (!area || !target.activeInHierarchy() || !target.isWithin(area->content->object())) return;

    Hand hand(driver, Key::Mouse0);
    for (int scroll = 0; scroll < mostScrolls; ++scroll) {
        const Rect view = screenRectOf(*area->content->object().parent());
        const float height = screenRectOf(target).centre().y;
        if (height > view.y && height < view.max().y) return;

        // At the left edge lie captions, not controls that would take the drag.
        const Vec2 grip(view.x + 1, view.centre().y);
        // With a view from 100 to 300 the grip is at 200. A target at 50 gives 1, so the finger
        // strokes from 200 to 300, while the wheel gets -1.
        const float upwards = height < grip.y ? 1 : -1;
        hand.moveTo(grip);
        if (hand.isFinger()) {
            hand.press();
            hand.strokeTo(grip + Vec2(0, upwards * view.height / 2));
            hand.release();
        } else {
            driver.push({.type = InputEvent::Type::Wheel, .value = {0, -upwards}});
        }
        driver.frames();
    }
}

Vec2 lockedPointer() {
    PointerModule* module = world().system<PointerRouter>().module();
    const std::optional<Vec2> position = module ? module->readMouse().position : std::nullopt;
    if (!position) throw Error("the cursor is locked and points at nothing");
    return *position;
}

/// The spots of `target` with nothing solid in front of them come first.
std::vector<Vec3> spotsToFace(const Object& target) {
    std::vector<Vec3> spots = colliderSpots(target);
    const Vec3 eye = mainCamera()->object().position();
    // The partition is stable, so each group keeps the order of colliderSpots. A line that first
    // hits the target itself counts as clear, and blocked spots stay behind as a fallback.
    std::stable_partition(spots.begin(), spots.end(), [&](Vec3 spot) {
        const auto hit = castLine(eye, spot, mainCamera()->layers, Triggers::Ignore);
        return !hit || hit->collider->object().isWithin(target);
    });
    spots.resize(std::min<std::size_t>(spots.size(), mostSpotsFaced));
    return spots;
}

/// Turns the view until the locked pointer is on `target`.
void face(Driver& driver, const Ref<Object> target) {
    auto met = [] { return pointerHitAt(lockedPointer()).object; };
    auto onTarget = [&] { return met() && met()->isWithin(*target); };
    if (!target->activeInHierarchy()) throw Error("{} is not active", target->path());
    // The view is never turned for what is on a canvas: either the pointer is on it already, or
    // this throws.
    if (isOnCanvas(*target) && !onTarget()) throw Error("{} is out of reach of a locked cursor", target->path());
    if (isOnCanvas(*target)) return;

    // Kept in the target's own space, so that a spot still fits when the target moves while the
    // view is turning.
    std::vector<Vec3> ownSpots;
    for (Vec3 spot : spotsToFace(*target)) ownSpots.push_back(target->pointToLocal(spot));
    for (Vec3 spot : ownSpots) {
        turnView(
            driver, [] { return mainCamera()->screenRay(lockedPointer()); },
            [&] { return target->pointToWorld(spot); });
        if (onTarget()) return;
    }
    throw Error("{} cannot be brought under the locked cursor, which is on {}", target->path(),
                met() ? met()->path() : "nothing");
}

void reach(Driver& driver, Hand& hand, const Ref<Object> target) {
    if (driver.platform().cursorLocked()) {
        face(driver, target);
        driver.frames();
        return;
    }
    scrollIntoView(driver, *target);
    hand.moveTo(uncoveredSpot(*target));
}

// The pointer cannot meet a destination without a graphic or collider, so uncoveredSpot would
// throw for it. Its first screen spot is taken instead, whatever lies there.
Vec2 dropSpot(const Object& destination, const Object* carried) {
    const bool intangible =
        isOnCanvas(destination) ? !destination.componentBelow<Graphic>() : colliderSpots(destination).empty();
    return intangible ? screenSpots(destination).front() : uncoveredSpot(destination, carried);
}

}  // namespace

void clickOn(Driver& driver, Object& target, Key button) {
    if (button != Key::Mouse0 && button != Key::Mouse1 && button != Key::Mouse2)
        throw Error("only a mouse button can click");
    Hand hand(driver, button);
    reach(driver, hand, target);
    hand.press();
    hand.release();
}

void dragOnto(Driver& driver, Object& source, Object& destination) {
    const Ref<Object> carried = source, goal = destination;
    Hand hand(driver, Key::Mouse0);
    reach(driver, hand, carried);
    hand.press();
    // Asked again after the press, since frames have passed and the lock may have changed.
    if (driver.platform().cursorLocked()) {
        face(driver, goal);
    } else {
        // What covers the goal may make way once the drag is under way.
        hand.strokeTo(screenSpots(*goal).front());
        // The carried object may lie under the pointer by now, so it is passed along and does not
        // count as cover.
        hand.moveTo(dropSpot(*goal, carried.get()));
    }
    driver.frames(framesBeforeDrop);
    hand.release();
}
