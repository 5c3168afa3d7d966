/*
 * Finds what a player can read at this moment and checks that no touch control covers it.
 * whatIsReadNow walks all root objects and gathers boxes of pixels: world texts and weapons pass
 * through seenOnScreen, which projects their bounds and looks for walls, while interface texts and
 * pictures give their screen rectangle directly. expectNoFingerOnWhatIsRead then compares each box
 * with each active control. A main camera has to exist, since its place and surface size are used
 * throughout.
 */
#include "support/reading.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/world_text.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "shooting/weapons/firearm/weapon_props.h"
#include "support/driver/paths.h"

using namespace engine;

namespace {

bool overlap(const Rect& a, const Rect& b) {
    // Boxes that only share an edge do not overlap: one from 0 to 10 and one from 10 to 20 fail
    // the strict comparison.
    return a.x < b.max().x && b.x < a.max().x && a.y < b.max().y && b.y < a.max().y;
}

}  // namespace

namespace {

/// Its box of pixels, or the part of it on the screen where `part` allows a cut one, when it lies in front of the eye
/// and no wall stands between.
std::optional<Rect> seenOnScreen(const Bounds& bounds, const Object& owner, Sighting part) {
    const Camera& camera = *mainCamera();
    const Vec3 eye = camera.object().position();
    const Rect screen{0, 0, static_cast<float>(camera.surfaceSize().x), static_cast<float>(camera.surfaceSize().y)};
    // What the eye cannot see through; the player's own fence is not drawn.
    const LayerMask walls = LayerMask::all().without(layerNamed("Player")).without(layerNamed("PlayerFence"));
    Bounds onScreen;
    // The three bits of the number choose the low or high end of x, y and z: corner 5 is high x,
    // low y, high z. All eight are needed, because any of them may be outermost once projected.
    for (int corner = 0; corner < 8; ++corner) {
        onScreen.include(
            camera.worldToScreen(glm::mix(bounds.min, bounds.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2))));
    }
    const Vec2 low = glm::max(Vec2(onScreen.min), screen.min());
    const Vec2 high = glm::min(Vec2(onScreen.max), screen.max());
    // Clipping left the box as it was only if all of it is on the screen. A sign from x = -20 to
    // 100 is cut to begin at 0 and so is not whole.
    const bool whole = low == Vec2(onScreen.min) && high == Vec2(onScreen.max);
    // The smallest z has to be in front of the eye, so bounds that reach behind the camera are
    // refused even with AnyPart.
    const bool inSight = onScreen.min.z > 0 && low.x < high.x && low.y < high.y && (whole || part == Sighting::AnyPart);
    // Only the line to the centre is tested, so a sign whose middle is hidden does not count,
    // though its edges may show.
    const auto wall = castLine(eye, bounds.centre(), walls, Triggers::Ignore);
    // A hit does not hide the sign if it is within 0.1 of the centre, on an object that the sign
    // belongs to, or on one under the same parent, such as the board that carries it.
    const bool seen = !wall || glm::distance(wall->point, bounds.centre()) < 0.1f ||
                      owner.isWithin(wall->collider->object()) || wall->collider->object().isWithin(*owner.parent());
    if (!inSight || !seen) return std::nullopt;
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

ReadBoxes whatIsReadNow(Sighting part) {
    ReadBoxes read;
    const Vec3 eye = mainCamera()->object().position();
    constexpr float readingDistance = 10, reach = 4;  // Metres.
    for (const Object* root : world().roots) {
        for (const WorldText* text : root->componentsBelow<WorldText>()) {
            const Bounds bounds = text->bounds();
            if (!text->enabled() || text->text.empty() || glm::distance(bounds.centre(), eye) > readingDistance) {
                continue;
            }
            const std::optional<Rect> box = seenOnScreen(bounds, text->object(), part);
            // The height is that of the part on the screen: with AnyPart, a sign 20 pixels high of
            // which 6 show is left out.
            if (box && box->height >= 8) read.emplace_back(text->object().path(), *box);
        }
        // What can be taken from where the player stands.
        for (const Obj_Weapon* pickUp : root->componentsBelow<Obj_Weapon>()) {
            const Collider* collider = pickUp->object().component<Collider>();
            if (!collider || !collider->enabled()) continue;
            const Bounds bounds = collider->bounds();
            if (glm::distance(bounds.centre(), eye) > reach) continue;
            if (const std::optional<Rect> box = seenOnScreen(bounds, pickUp->object(), part)) {
                read.emplace_back(pickUp->object().path(), *box);
            }
        }
        // Only the interface parts below are skipped for this root; the controls' own labels would
        // otherwise count as covered by the controls.
        if (root->name == "Touch Controls") continue;
        for (const Text* text : root->componentsBelow<Text>()) {
            if (text->enabled() && !text->text.empty())
                read.emplace_back(text->object().path(), screenRectOf(text->object()));
        }
        for (const RawImage* view : root->componentsBelow<RawImage>()) {
            if (view->enabled()) read.emplace_back(view->object().path(), screenRectOf(view->object()));
        }
    }
    return read;
}

void expectNoFingerOnWhatIsRead(const std::string& view, std::size_t leastRead, Sighting part) {
    const ReadBoxes read = whatIsReadNow(part);
    int controls = 0;
    for (const Object* control : objectNamed("Touch Controls").children()) {
        if (!control->activeInHierarchy() || control->name == "Look Pad") continue;
        ++controls;
        const Rect place = screenRectOf(*control);
        for (const auto& [name, box] : read)
            EXPECT_FALSE(overlap(place, box)) << view << ": " << control->name << " over " << name;
    }
    // Without these two minimums the test would also pass when no control or nothing to read was
    // found.
    EXPECT_GE(controls, 10) << view;
    EXPECT_GE(read.size(), leastRead) << view;
}
