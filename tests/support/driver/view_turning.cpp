/*
 * Turns the view by feedback: turnView measures the angle still missing, moves the hand, waits for
 * the view to settle and compares the turn it wanted with the turn it got. From that it corrects
 * its degrees per pixel, kept apart for each axis, and the next move uses the new value.
 * LookingHand carries the pixels out as mouse movement or as a swipe, and its finger stays down
 * from one move to the next.
 */
#include "support/driver/view_turning.h"

#include <cmath>

#include "support/driver/driver.h"

using namespace engine;

namespace {

constexpr int mostMoves = 30;
constexpr int mostSettlingFrames = 60;
constexpr float guessedDegreesPerPixel = 0.2f;
constexpr float firstTurn = 4;        // Degrees; small, since the guess may be far off or the wrong way.
constexpr float largestTurn = 60;     // Degrees.
constexpr float tellingTurn = 0.25f;  // Degrees; a smaller one says more about sway than about sensitivity.

constexpr int lookingFinger = 9;
constexpr float longestSwipe = 180;  // Pixels.
const Vec2 gripPlace{0.5f, 0.7f};    // Shares of the screen; clear of every control.

/// Degrees to the right and up.
Vec2 headingOf(Vec3 direction) {
    // Neither angle depends on the vector's length, so callers need not normalise. (0, 1, 1) gives
    // 0 to the right and 45 up.
    return glm::degrees(
        Vec2(std::atan2(direction.x, direction.z), std::atan2(direction.y, std::hypot(direction.x, direction.z))));
}

// The first frame lets the pushed input arrive. After that the sight is compared across one frame
// at a time, and after 60 tries the wait ends without an error.
void waitUntilStill(Driver& driver, FunctionRef<Ray()> sight, float stillness) {
    driver.frames();
    for (int frame = 0; frame < mostSettlingFrames; ++frame) {
        const Vec3 before = sight().direction;
        driver.frames();
        if (glm::length(turnBetween(before, sight().direction)) < stillness) return;
    }
}

}  // namespace

void LookingHand::move(Vec2 pixels) {
    if (driver.options().platform != PlatformKind::Touch) return driver.moveMouse(pixels);

    const Vec2 grip = Vec2(driver.platform().screenSize()) * gripPlace;
    // With the finger 150 pixels right of the grip, 40 more would make 190, so it lifts and swipes
    // from the grip again.
    if (finger && glm::distance(*finger + pixels, grip) > longestSwipe) lift();
    if (!finger) {
        // Frames run between lift, touch and swipe, so that no two of them fall into the same one.
        driver.frames();
        finger = grip;
        driver.push({.type = InputEvent::Type::TouchDown, .value = grip, .touchId = lookingFinger});
        driver.frames();
    }
    *finger += pixels;
    driver.push({.type = InputEvent::Type::TouchMove, .value = *finger, .touchId = lookingFinger});
}

void LookingHand::lift() {
    if (finger) driver.push({.type = InputEvent::Type::TouchUp, .value = *finger, .touchId = lookingFinger});
    finger.reset();
}

Vec2 turnBetween(Vec3 from, Vec3 to) {
    const Vec2 start = headingOf(from), end = headingOf(to);
    // The heading jumps from 180 to -180 straight behind, hence deltaAngle; the elevation stays
    // between -90 and 90 and can be subtracted.
    return {deltaAngle(start.x, end.x), end.y - start.y};
}

bool turnView(Driver& driver, FunctionRef<Ray()> sight, FunctionRef<Vec3()> target, float tolerance) {
    LookingHand hand(driver);
    Vec2 degreesPerPixel(guessedDegreesPerPixel);
    for (int move = 0; move < mostMoves; ++move) {
        const Ray before = sight();
        const Vec2 wanted = turnBetween(before.direction, target() - before.origin);
        if (glm::length(wanted) <= tolerance) return true;

        const float limit = move == 0 ? firstTurn : largestTurn;
        // For 30 wanted degrees the first move is 4 / 0.2 = 20 pixels. If the view turns by -2,
        // the value becomes -0.1, and the 32 degrees now missing ask for -320 pixels, which is how
        // inversion is learnt.
        Vec2 pixels = glm::clamp(wanted, -limit, limit) / degreesPerPixel;
        if (driver.options().platform == PlatformKind::Touch) pixels = glm::clamp(pixels, -longestSwipe, longestSwipe);
        hand.move(pixels);
        waitUntilStill(driver, sight, tolerance / 10);

        const Vec2 turned = turnBetween(before.direction, sight().direction);
        for (int axis = 0; axis < 2; ++axis) {
            // This also keeps the division below from zero, since an axis moves by no pixels only
            // when no turn is wanted on it.
            if (std::abs(wanted[axis]) <= tellingTurn) continue;
            // Through a scope the view may turn too little to measure.
            const bool measurable = std::abs(turned[axis]) > tellingTurn / 2;
            // Halving the value doubles the pixels for the same turn, until the view moves enough
            // to be measured.
            degreesPerPixel[axis] = measurable ? turned[axis] / pixels[axis] : degreesPerPixel[axis] / 2;
        }
    }
    return false;
}
