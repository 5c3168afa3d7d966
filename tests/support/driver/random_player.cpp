/*
 * Plays the game by random input, and separately walks it back to the main menu. playAtRandom lets
 * a RandomPlayer draw one weighted habit after another until real time runs out or the driver has
 * errors, then releases keys and fingers. The habits act through the driver and share one random
 * generator and the set of fingers left down between actions. escapeToMenu draws nothing: it
 * waits, looks for a way out that a click would reach, clicks it or else presses Escape, and tries
 * again.
 */
#include "support/driver/random_player.h"

#include <set>

#include "behaviours/adverts/ads_control.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/video.h"
#include "engine/ui/pointer/pointer_router.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widgets/widget.h"
#include "shell/actions_block.h"
#include "shell/game/control_0.h"
#include "shell/game/gui_control.h"
#include "shell/settings/settings_control.h"
#include "support/driver/driver.h"
#include "support/driver/pointing.h"

using namespace engine;

namespace {

// Fingers that stay down between actions have the ids 0 to 2. A stroke uses the id 3, so it never
// clashes with one of them.
constexpr int fingerCount = 3;
constexpr double lookInterval = 10;  // Seconds of game time between pictures.

// A key that is listed more than once is drawn more often: Mouse0 comes up in 3 of 19 draws.
const List<Key> everydayKeys = {Key::Mouse0, Key::Mouse0, Key::Mouse0, Key::Mouse1, Key::Mouse2,   Key::R, Key::G,
                                Key::F,      Key::E,      Key::Q,      Key::T,      Key::L,        Key::H, Key::K,
                                Key::I,      Key::Tab,    Key::Space,  Key::Return, Key::Backspace};
// These may stay down across many actions, until a later draw or letGo releases them. W is a third
// of the list.
const List<Key> heldKeys = {Key::W, Key::W,         Key::W,           Key::A,     Key::S,
                            Key::D, Key::LeftShift, Key::LeftControl, Key::Mouse0};

class RandomPlayer {
public:
    // The driver's options must hold a seed. The frame count is added so that a second player in
    // the same run does not repeat the first: seed 2 at frame 100 gives 15938.
    explicit RandomPlayer(Driver& driver)
        : driver(driver), random(*driver.options().seed * 7919u + static_cast<std::uint64_t>(frameCount())) {}

    // Carries out one habit, drawn by weight, then lets a few frames pass. The weights are
    // relative, so a habit can be added or changed without touching the others.
    void act() {
        struct Habit {
            int weight;
            void (*action)(RandomPlayer&);
        };
        static constexpr Habit habits[] = {
            {200, [](RandomPlayer& p) { p.tap(p.oneOf(everydayKeys)); }},
            {20, [](RandomPlayer& p) { p.tap(p.oneOf(List<Key>(allKeys()))); }},
            {120, [](RandomPlayer& p) { p.driver.setKey(p.oneOf(heldKeys), p.chance(0.5f)); }},
            {120,
             [](RandomPlayer& p) {
                 p.driver.moveMouse({p.random.range(-300, 300), p.random.range(-60, 60)});
             }},
            {40, [](RandomPlayer& p) { p.faceSomething(); }},
            {200, [](RandomPlayer& p) { p.stroke(p.somewhere(), false); }},
            {80, [](RandomPlayer& p) { p.stroke(p.somewhere(), true); }},
            {60, [](RandomPlayer& p) { p.stirFinger(); }},
            {15,
             [](RandomPlayer& p) {
                 p.driver.push({InputEvent::Type::Wheel, {}, {0, p.random.range(-2, 2)}});
             }},
            {30, [](RandomPlayer& p) { p.driver.seconds(p.random.range(0, 3)); }},
            {12, [](RandomPlayer& p) { p.tap(Key::Escape); }},
            {4, [](RandomPlayer& p) { p.loseFocus(); }},
            {8, [](RandomPlayer& p) { p.tap(Key::F5); }},
            {4, [](RandomPlayer& p) { p.tap(Key::F9); }},
            {1, [](RandomPlayer& p) { p.tap(Key::F7); }},
            {5, [](RandomPlayer& p) { p.changeLanguage(); }},
        };
        int total = 0;
        for (const Habit& habit : habits) total += habit.weight;
        // The upper end is excluded, so draw stays below the total and the search below always
        // finds a habit. Each weight is taken off until draw turns negative: 210 becomes 10 after
        // the first habit and -10 after the second, which is the one that runs.
        int draw = random.rangeInt(0, total);
        std::find_if(std::begin(habits), std::end(habits), [&](const Habit& h) {
            return (draw -= h.weight) < 0;
        })->action(*this);
        // From 0 to 7 frames. With 0, the next action follows without a frame in between.
        driver.frames(random.rangeInt(0, 8));
    }

    // Releases every key, whether held or not, and lifts the fingers that stirFinger left down. A
    // stroke lifts its own finger, so that one needs no care here.
    void letGo() {
        for (Key key : allKeys()) driver.setKey(key, false);
        // The exchange empties the set before the loop, which runs over the old content.
        for (int finger : std::exchange(fingersDown, {})) touch(InputEvent::Type::TouchUp, finger, {});
        driver.frames(2);
    }

private:
    bool chance(float share) { return random.range(0, 1) < share; }
    template <class T>
    T oneOf(const List<T>& choices) {
        // An empty list has nothing to choose from, so callers check for that first.
        return choices[random.rangeInt(0, choices.count())];
    }
    bool byTouch() const { return platform().info.kind == PlatformKind::Touch; }
    void touch(InputEvent::Type type, int finger, Vec2 place) { driver.push({type, Key::None, place, finger}); }

    // The frame in between lets the game see the key down. None follows the release, which is left
    // to whatever steps frames next. Tapping a key that was being held also ends the hold.
    void tap(Key key) {
        driver.setKey(key, true);
        driver.frames();
        driver.setKey(key, false);
    }

    /// Where the things that answer the pointer stand in the world.
    static List<Vec3> clickableSpots() {
        List<Vec3> spots;
        for (Component* component : allComponents(Search::Active)) {
            const bool solid = dynamic_cast<Collider*>(component) || dynamic_cast<Collider2D*>(component);
            // The object's own position is taken, not the centre of its collider.
            if (solid && takesPointerEvents(component->object())) spots.push_back(component->object().position());
        }
        return spots;
    }

    /// Mostly on something that answers, since clicks into the void try little.
    Vec2 somewhere() {
        const List<Widget*> widgets = findAll<Widget>(Search::Active);
        // When both kinds exist, a widget is chosen in 45 of 100 cases, a clickable thing in 70%
        // of the other 55, which is 38.5, and any place in the remaining 16.5.
        if (!widgets.empty() && chance(0.45f)) return screenRectOf(oneOf(widgets)->object()).centre();
        const List<Vec3> spots = clickableSpots();
        if (!spots.empty() && mainCamera() && chance(0.7f)) return mainCamera()->worldToScreen(oneOf(spots));
        // Reaches 2% past each edge, so that places just off the screen are tried too: a width of
        // 1000 gives -20 to 1020.
        const float x = random.range(-0.02f, 1.02f), y = random.range(-0.02f, 1.02f);
        return Vec2(platform().screenSize()) * Vec2(x, y);
    }

    /// Turns towards the nearest of a few clickable things.
    void faceSomething() {
        const List<Vec3> spots = clickableSpots();
        // Mouse movement is used to turn only while the cursor is locked.
        if (spots.empty() || !platform().cursorLocked()) return;
        const Object& eye = mainCamera()->object();
        Vec3 way = oneOf(spots) - eye.position();
        // With the first draw that makes five candidates, and the same one may come up twice.
        for (int tries = 0; tries < 4; ++tries) {
            const Vec3 other = oneOf(spots) - eye.position();
            if (glm::length(other) < glm::length(way)) way = other;
        }
        constexpr float pixelsPerDegree = 5;
        const Vec3 wanted = toEuler(lookRotation(way)), now = eye.euler();
        // Sent as a single move, without checking where the view ends up. A thing 30 degrees to
        // the side asks for 150 pixels.
        driver.moveMouse(Vec2(deltaAngle(now.y, wanted.y), -deltaAngle(now.x, wanted.x)) * pixelsPerDegree);
    }

    // Presses at one place and releases there, or at another when it drags. The end is chosen
    // before the press, so it does not follow things that move meanwhile.
    void stroke(Vec2 from, bool drags) {
        const Vec2 to = drags ? somewhere() : from;
        const Key button = chance(0.8f) ? Key::Mouse0 : Key::Mouse1;
        auto put = [&](InputEvent::Type phase, Vec2 place) {
            byTouch() ? touch(phase, fingerCount, place) : driver.pointAt(place);
            // The mouse button changes only at the two ends of the stroke; a move leaves it as it
            // is.
            if (!byTouch() && phase != InputEvent::Type::TouchMove)
                driver.setKey(button, phase == InputEvent::Type::TouchDown);
            driver.frames();
        };
        put(InputEvent::Type::TouchDown, from);
        // Four steps, at 0.25, 0.5, 0.75 and 1 of the way. A plain click skips them all.
        for (int step = 1; drags && step <= 4; ++step) {
            put(InputEvent::Type::TouchMove, lerp(from, to, step / 4.0f));
            // Now and then a key interrupts the drag while the button or finger is still down.
            if (chance(0.02f)) tap(oneOf<Key>({Key::Escape, Key::F5, Key::F9, Key::I}));
        }
        put(InputEvent::Type::TouchUp, to);
    }

    void stirFinger() {
        if (!byTouch()) return;
        const int finger = random.rangeInt(0, fingerCount);
        // The insertion succeeds only when the finger was up, so its first event is always a
        // TouchDown. A finger that was down lifts in 70% of cases and moves otherwise.
        if (fingersDown.insert(finger).second) return touch(InputEvent::Type::TouchDown, finger, somewhere());
        const bool lifts = chance(0.7f);
        touch(lifts ? InputEvent::Type::TouchUp : InputEvent::Type::TouchMove, finger, somewhere());
        if (lifts) fingersDown.erase(finger);
    }

    void loseFocus() {
        driver.push({InputEvent::Type::FocusLost});
        driver.frames(random.rangeInt(1, 20));
        driver.push({InputEvent::Type::FocusGained});
        // Emptied without sending TouchUp, so the next stir of any finger starts with a TouchDown
        // again.
        fingersDown.clear();
    }

    void changeLanguage() {
        if (SettingsControl::instance) SettingsControl::instance->setLanguage(random.rangeInt(0, 2));
    }

    Driver& driver;
    Random random;
    std::set<int> fingersDown;
};

}  // namespace

void playAtRandom(Driver& driver, double seconds) {
    RandomPlayer player(driver);
    // Real time limits the run, while pictures and the final report go by game time. The limit is
    // checked between actions, so the last one may run past it.
    const double end = realTime() + seconds;
    const int level = activeSceneIndex();
    const double gameStart = gameTime();
    int actions = 0;
    double lookedAt = gameTime();
    for (; realTime() < end && !driver.hasErrors(); ++actions) {
        // After a restart, a new game leads back to the level that is being tried.
        if (Control_0::instance && level > 0) Control_0::instance->firstLevel = level;
        player.act();
        // A player sees every frame, so the drawing's caches fill as they would in a window, not one save at a time.
        if (gameTime() - lookedAt >= lookInterval) {
            // Counted from the action that crossed the interval: after a look at 12, the next
            // comes with the first action that ends at 22 or later.
            lookedAt = gameTime();
            captureScreen();
        }
    }
    player.letGo();
    logInfo("Played at random: {} actions in {:.0f} s, {:.0f} s of game time", actions, seconds,
            gameTime() - gameStart);
}

// Makes at most 20 tries, each starting with two seconds of waiting so that the previous click or
// Escape can take effect.
void escapeToMenu(Driver& driver) {
    constexpr int mostTries = 20;
    const Gui_Control& hub = *Gui_Control::instance;
    // A button counts as offered only if a click at its centre would meet the button itself. One
    // that is shown but covered is passed over.
    auto offered = [](const Object* button) {
        return button->activeInHierarchy() && !platform().cursorLocked() &&
               pointerHitAt(screenRectOf(*button).centre()).object == button;
    };

    // What stood in the way of the pause menu's restart the last time that the game was paused, for the one who reads
    // the failure.
    const Object* restart = hub.Pause_Panel->find("Panel/Restart");
    std::string hindrance = "the game never paused";
    for (int tries = 0; tries < mostTries; ++tries) {
        driver.seconds(2);
        if (offered(hub.MainMenu_Panel->find("Column/Play"))) return;
        if (Control_0::gamePaused) {
            const Object* atRestart = pointerHitAt(screenRectOf(*restart).centre()).object.get();
            hindrance = fmt::format("paused, the pointer was {}, the pause menu {}, and at its restart lay {}",
                                    platform().cursorLocked() ? "locked" : "free",
                                    restart->activeInHierarchy() ? "shown" : "hidden",
                                    atRestart ? atRestart->path() : "nothing");
        }

        // An advert's offer has a way out of its own.
        std::vector<Object*> ways{hub.Pause_Panel->find("Panel/Restart"),
                                  hub.languageSelect_Panel->find("Panel/English")};
        for (const Ref<Object>& offer : AdsControl::instance->AdPanels) ways.push_back(offer->find("Panel/Not Now"));
        // The first way in the list that is offered wins, so the restart goes before the language
        // choice and the adverts.
        if (auto way = std::find_if(ways.begin(), ways.end(), offered); way != ways.end()) {
            clickOn(driver, **way);
            // Skips Escape, so that the result of the click is seen before anything else is
            // pressed.
            continue;
        }
        for (bool down : {true, false}) {
            driver.setKey(Key::Escape, down);
            driver.frames();
        }
    }
    throw Error("Escape and the restart lead nowhere: the mode is {}, paused {}, the time scale {}; {}",
                Control_0::gameMode, Control_0::gamePaused, timeScale(), hindrance);
}
