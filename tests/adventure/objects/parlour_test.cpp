/*
 * Puts the whole game into a known state for tests and records the messages that its objects
 * receive. The listener type is registered before the scene is launched, so that objects loaded
 * from text can name it as a component. Messages gather in a vector on the listener, and reading
 * them through heardBy empties it, so successive reads cover separate stretches of time.
 */
#include "adventure/objects/parlour_test.h"

#include "engine/ui/text.h"
#include "shell/feedback/console_msg.h"

namespace {

constexpr const char* messages[] = {
    "Trigger_Verb",    "Inspect_Verb",          "triggerScript",          "Select_Verb_Custom", "Look_Verb_Custom",
    "Use_Verb_Custom", "Pickup_Verb_Custom",    "Talk_Verb_Custom",       "Okay_Verb_Custom",   "Cancel_Verb_Custom",
    "Combine_Custom",  "LeftMouse_Verb_Custom", "RightMouse_Verb_Custom",
};

// The fold over the comma operator registers the names in array order. Index is a constant, so the
// lambda needs no capture to know its name.
template <std::size_t... Index>
void describeMessages(engine::Type<Listener>& type, std::index_sequence<Index...>) {
    (type.operation(messages[Index],
                    [](Listener& self, std::string argument) {
                        // Trigger_Verb with the argument Combine is stored as
                        // "Trigger_Verb:Combine", and without one as "Trigger_Verb".
                        self.heard.push_back(messages[Index] + (argument.empty() ? "" : ":" + argument));
                    }),
     ...);
}

}  // namespace

void Listener::describe(engine::Type<Listener>& type) {
    describeMessages(type, std::make_index_sequence<std::size(messages)>());
}

void ParlourTest::SetUp() {
    SceneTest::SetUp();
    engine::registerTypes<Listener>();
    enter();
}

void ParlourTest::enter(const std::string& options) {
    launch(options + " --scene " + (testsFolder() / "scenes/parlour.yaml").string());
    play("until Nav_Control.isNavigating == false\nuntil Control_0.gameMode == 1\nseconds 2");
    Control_0::instance->unLockCursor();
}

void ParlourTest::standUp() {
    play("call Screens:Nav_Control.navigateToTarget /Standing\nuntil Nav_Control.isNavigating == false");
    Control_0::instance->lockCursor(true);
    seconds(0.5);
}

void ParlourTest::addThing(const std::string& name, const std::string& objGame, const std::string& more,
                           const std::string& position) {
    // Doubled braces come out of fmt as single ones. An empty objGame or more leaves a trailing
    // comma, which a YAML flow list accepts.
    load(
        fmt::format("- {{name: {}, position: {}, components: [BoxCollider: {{size: [0.5, 0.5, 0.5]}}, Listener, "
                    "Obj_Game: {{minDistance: 20, {}}}, {}]}}",
                    name, position, objGame, more));
    frames();
}

std::vector<std::string> ParlourTest::heardBy(const std::string& name) {
    return std::exchange(get<Listener>(name).heard, {});
}

std::string ParlourTest::line() const {
    return Console_Msg::isShowingMsg() ? Console_Msg::instance->console_msg->text : "";
}

void ParlourTest::carry(engine::List<int> items) {
    // Replaces the whole inventory, and does so before the page is chosen.
    Obj_Control::inventory = std::move(items);
    Obj_Control::instance->InvLastPage();
}

void ParlourTest::settle(engine::FunctionRef<bool()> condition, double timeLimit) {
    // ASSERT_TRUE returns from this function only, so after a timeout the calling test still goes
    // on.
    ASSERT_TRUE(driver().until(condition, timeLimit)) << "the console says: " << line();
}
