/*
 * Carries out the commands of a test script on the running game. The table at the end gives each
 * command its name, the fewest and the most arguments it takes, and its function; the functions
 * index required words on the strength of those bounds and ask hasIndex only about optional ones.
 * Input goes to the driver as events, while game state is read, written and called through paths.
 * The comparisons of expect and until share one set of rules, and failures are thrown as Error.
 */
#include <cmath>

#include "engine/core/text.h"
#include "engine/render/video.h"
#include "engine/storage/files.h"
#include "support/driver/aiming.h"
#include "support/driver/driver.h"
#include "support/driver/paths.h"
#include "support/driver/pointing.h"
#include "support/driver/random_player.h"
#include "support/driver/script.h"

using namespace engine;

namespace {

// With this, 1.005 is near 1 and 1.02 is not.
constexpr double nearTolerance = 0.01;
// Seconds of simulated time, for an until that names no limit.
constexpr double defaultWaitLimit = 60;

Key keyOf(const Word& word) {
    std::optional<Key> key = keyNamed(word.text);
    if (!key) throw Error("there is no key '{}'", word.text);
    return *key;
}

Vec2 pairAt(const Words& words, int first) {
    return {words[first].number(), words[first + 1].number()};
}

// With nothing after `first` the list is empty, which still makes a call, only one without
// arguments.
std::vector<Value> valuesFrom(const Words& words, int first) {
    std::vector<Value> values;
    for (int i = first; i < words.count(); ++i) values.push_back(words[i].value());
    return values;
}

/// A reference matches the object that the text names; numbers match to a float's precision.
bool matches(const Value& found, const Value& wanted, double tolerance = 0) {
    // Settled first, so that nothing below has to convert an empty value: it equals another empty
    // one and nothing else.
    if (found.isNone() || wanted.isNone()) return found.isNone() && wanted.isNone();
    if (found.entity()) {
        // A component stands for the object it sits on, so a path that ends at a component can be
        // compared with that object's name. A name that fits no object, or several, throws.
        auto* component = dynamic_cast<Component*>(found.entity());
        Entity* object = component ? &component->object() : found.entity();
        return object == (wanted.entity() ? wanted.entity() : &objectNamed(wanted.toText()));
    }
    if (found.items() && wanted.items()) {
        auto alike = [&](const Value& a, const Value& b) { return matches(a, b, tolerance); };
        // Given both ends, std::equal also rejects lists of different lengths.
        return std::equal(found.items()->begin(), found.items()->end(), wanted.items()->begin(), wanted.items()->end(),
                          alike);
    }
    if (!found.isNumber()) return found.toText() == wanted.toText();
    // A field holding 0.1f reads as about 0.1000000015, which is not the double 0.1; cast to
    // float, the two are equal.
    return std::abs(found.toNumber() - wanted.toNumber()) <= tolerance ||
           static_cast<float>(found.toNumber()) == static_cast<float>(wanted.toNumber());
}

/// An enumeration compares by its number, whichever way either side is written.
Value comparable(const Value& value, const Kind* kind) {
    // Anything but an enumeration passes unchanged. A text that is none of the names is taken as
    // the number itself.
    if (!kind || kind->shape != Kind::Shape::Enum) return value;
    for (const auto& [number, name] : kind->enumerators) {
        if (name == value.toText()) return number;
    }
    return value.toInt();
}

// The order comparisons treat matching numbers as equal, so 0.1f is not > 0.1 although its double
// is a little greater, and <= holds for it. `has` looks for the word within a text, or for a
// matching item in a list.
bool holds(const Reading& reading, const std::string& op, const Word& word) {
    const Value found = comparable(reading.value, reading.kind), wanted = comparable(word.value(), reading.kind);
    if (op == "==") return matches(found, wanted);
    if (op == "!=") return !matches(found, wanted);
    if (op == "near") return matches(found, wanted, nearTolerance);
    if (op == "<") return found.toNumber() < wanted.toNumber() && !matches(found, wanted);
    if (op == ">") return found.toNumber() > wanted.toNumber() && !matches(found, wanted);
    if (op == "<=") return found.toNumber() < wanted.toNumber() || matches(found, wanted);
    if (op == ">=") return found.toNumber() > wanted.toNumber() || matches(found, wanted);
    if (op != "has") throw Error("there is no comparison '{}'", op);
    if (!found.items()) return found.toText().find(word.text) != std::string::npos;
    return std::any_of(found.items()->begin(), found.items()->end(), [&](auto& item) { return matches(item, wanted); });
}

void expect(Driver&, const Words& words) {
    Reading reading = readPath(words[0].text);
    if (!holds(reading, words[1].text, words[2])) throw Error("found {}", reading.text());
}

// While it waits, a path that leads nowhere yet only counts as not holding.
void until(Driver& driver, const Words& words) {
    // Only the reading of the path is guarded. An error from the comparison, such as an unknown
    // operator, ends the wait at once.
    auto satisfied = [&] {
        Reading reading;
        try {
            reading = readPath(words[0].text);
        } catch (const Error&) {
            return false;
        }
        return holds(reading, words[1].text, words[2]);
    };
    // When time runs out, the same check is made once more for its error, which tells the value
    // found or why the path leads nowhere. No frame passes in between.
    if (!driver.until(satisfied, words.hasIndex(3) ? words[3].number() : defaultWaitLimit)) expect(driver, words);
}

// Takes two frames, so that the game sees the key down in one and up in the next.
void pressKey(Driver& driver, const Words& words) {
    for (bool down : {true, false}) {
        driver.setKey(keyOf(words[0]), down);
        driver.frames();
    }
}

// Words are the finger's number, the phase and the place. The event is only queued; the script has
// to step a frame for it to arrive.
void touch(Driver& driver, const Words& words) {
    using Type = InputEvent::Type;
    const std::string& phase = words[1].text;
    if (phase != "down" && phase != "move" && phase != "up") throw Error("a touch goes down, move or up");
    // The phase was checked above, so what is left here can only be "up".
    Type type = phase == "down" ? Type::TouchDown : phase == "move" ? Type::TouchMove : Type::TouchUp;
    driver.push({type, Key::None, pairAt(words, 2), static_cast<int>(words[0].value().toInt())});
}

void click(Driver& driver, const Words& words) {
    clickOn(driver, objectNamed(words[0].text), words.hasIndex(1) ? keyOf(words[1]) : Key::Mouse0);
}

void drag(Driver& driver, const Words& words) {
    dragOnto(driver, objectNamed(words[0].text), objectNamed(words[1].text));
}

void focus(Driver& driver, const Words& words) {
    driver.push({words[0].value().toBool() ? InputEvent::Type::FocusGained : InputEvent::Type::FocusLost});
}

void send(Driver&, const Words& words) {
    objectNamed(words[0].text).send(words[1].text, words.hasIndex(2) ? words[2].value() : Value(), Delivery::Required);
}

void print(Driver&, const Words& words) {
    fmt::print("{} = {}\n", words[0].text, readPath(words[0].text).text());
}

void screenshot(Driver&, const Words& words) {
    // A relative name is resolved against the working directory.
    WriteResult written = writeFileSafely(std::filesystem::absolute(words[0].text), captureScreen().encodePng());
    if (!written) throw Error("{}", written.problem);
}

}  // namespace

// Built at the first call and shared afterwards. hold, release, look, point, wheel, touch and
// focus queue input without stepping, so a hold followed directly by its release would arrive
// within one frame; put frames or seconds between them. call takes a path and up to eight
// arguments.
const std::vector<Command>& commands() {
    static const std::vector<Command> table = {
        {"frames", 1, 1, [](Driver& d, const Words& w) { d.frames(roundToInt(w[0].number())); }},
        {"seconds", 1, 1, [](Driver& d, const Words& w) { d.seconds(w[0].number()); }},
        {"key", 1, 1, pressKey},
        {"hold", 1, 1, [](Driver& d, const Words& w) { d.setKey(keyOf(w[0]), true); }},
        {"release", 1, 1, [](Driver& d, const Words& w) { d.setKey(keyOf(w[0]), false); }},
        {"look", 2, 2, [](Driver& d, const Words& w) { d.moveMouse(pairAt(w, 0)); }},
        {"point", 2, 2, [](Driver& d, const Words& w) { d.pointAt(pairAt(w, 0)); }},
        {"wheel", 1, 1,
         [](Driver& d, const Words& w) {
             // The amount travels as the vertical part of the event's pair.
             d.push({InputEvent::Type::Wheel, {}, {0, w[0].number()}});
         }},
        {"touch", 4, 4, touch},
        {"click", 1, 2, click},
        {"drag", 2, 2, drag},
        {"random-play", 1, 1, [](Driver& d, const Words& w) { playAtRandom(d, w[0].number()); }},
        {"escape-to-menu", 0, 0, [](Driver& d, const Words&) { escapeToMenu(d); }},
        {"aim", 1, 1, [](Driver& d, const Words& w) { aimAt(d, objectNamed(w[0].text)); }},
        {"focus", 1, 1, focus},
        {"send", 2, 3, send},
        {"call", 1, 9, [](Driver&, const Words& w) { callPath(w[0].text, valuesFrom(w, 1)); }},
        {"set", 2, 2, [](Driver&, const Words& w) { writePath(w[0].text, w[1].value()); }},
        {"print", 1, 1, print},
        {"expect", 3, 3, expect},
        {"until", 3, 4, until},
        {"screenshot", 1, 1, screenshot},
        {"allow-error", 1, 1, [](Driver& d, const Words& w) { d.allowError(w[0].text); }},
    };
    return table;
}
