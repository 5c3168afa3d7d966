// Where a player stops to read or to take something, no touch control may lie over it: on a phone held on its side
// and on a tablet's 4:3, in both stick layouts. On arrival the player has not yet turned to anything, so a sign that
// the screen's edge cuts counts there too.
#include "support/reading.h"
#include "support/scene_test.h"

namespace {

struct View {
    const char* scene;
    const char* name;
    const char* getThere;  ///< Playtest lines from the scene's start.
    Sighting part = Sighting::Whole;
};

const View views[] = {
    {"indoor", "lobby", "seconds 2", Sighting::AnyPart},
    {"workshop", "start", "seconds 1", Sighting::AnyPart},
    {"workshop", "switches", "set Workshop/Player:position [-2.6,0.02,3]\naim Switches/Hint\nseconds 1"},
    {"workshop", "movers", "set Workshop/Player:position [2.6,0.02,3]\naim Movers/Hint\nseconds 1"},
    // On the mat the instruments' panel comes up.
    {"workshop", "gauges", "set Workshop/Player:position [3.3,0.02,11]\naim \"Gauges/Signal Box\"\nseconds 1"},
    {"outdoor", "start", "include parts/outdoor_arrive.play\nseconds 1", Sighting::AnyPart},
    {"outdoor", "rifle table",
     "include parts/outdoor_arrive.play\nset Player:position [-4.6,0.04,-2.5]\naim \"M-4 pick-up/Item\"\n"
     "seconds 1"},
    {"outdoor", "pistol table",
     "include parts/outdoor_arrive.play\nset Player:position [4.6,0.04,-2.5]\naim \"Target Revolver pick-up/Item\"\n"
     "seconds 1"},
};

class TouchLayout : public SceneTest {};

}  // namespace

TEST_F(TouchLayout, NoControlLiesOverWhatAPlayerStopsToReadOrTake) {
    for (const char* window : {"1688x780", "1024x768"}) {
        for (const char* sticks : {"false", "true"}) {
            for (const View& view : views) {
                const std::string moment =
                    fmt::format("{} {} at {}, two sticks {}", view.scene, view.name, window, sticks);
                SCOPED_TRACE(moment);
                launch(fmt::format("--scene {} --platform touch --window {}", view.scene, window));
                // The way there turns the view with the look pad. The layout is then switched as the settings switch
                // it, which brings the look stick out, and it is kept for the next launch.
                play(
                    fmt::format("call Inputs.instance.setDualStickMode false\n{}\n"
                                "call Inputs.instance.setDualStickMode {}\nframes 3",
                                view.getThere, sticks));
                EXPECT_EQ(object("Look Stick").activeInHierarchy(), sticks == std::string("true"));
                expectNoFingerOnWhatIsRead(moment, 1, view.part);
            }
        }
    }
}
