/*
 * Reads an animation controller from data and tests conditions against its parameters. The
 * parameters come first, then the states with their transitions, then those of `anyState`, because
 * `RuleReader` checks the names in each rule against the declared parameters and states. A wrong
 * name thus fails while loading. Parameters are held as doubles, with true as 1 and false as 0.
 */
#include "engine/animation/animation_controller.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace engine {
namespace {

using Condition = AnimationController::Condition;
using Transition = AnimationController::Transition;
using State = AnimationController::State;

double readParameterValue(const Data& data) {
    if (data.text() == "true") return 1;
    if (data.text() == "false") return 0;
    return data.number();
}

// Zero is accepted, and a missing key gives `otherwise`.
float readAmount(const Data& map, std::string_view key, float otherwise) {
    const Data* amount = map.find(key);
    if (amount && amount->number() < 0) amount->fail("this cannot be negative");
    return amount ? amount->number() : otherwise;
}

/// Reads what refers to a controller's parameters and states by name.
class RuleReader {
public:
    // Keeps references, so both arguments must outlive the reader. It takes the raw `states` and
    // not the finished ones, so that a transition can name a state further down.
    RuleReader(const AnimationParameters& parameters, const Data& states) : parameters(parameters), states(states) {}

    State state(const Data& data) const {
        State state;
        state.name = data.key;
        // Set before anything is read, so that a state with no body or no "clip" still has an
        // empty clip instead of a null pointer.
        state.clip = std::make_shared<AnimationClip>();
        if (data.isNull()) return state;

        data.allowKeys({"clip", "speed", "speedParameter", "transitions"});
        if (const Data* clip = data.find("clip")) state.clip = namedOrInPlace<AnimationClip>(*clip);
        state.speed = readAmount(data, "speed", 1);
        if (const Data* name = data.find("speedParameter")) state.speedParameter = declared(name->text(), *name);
        state.transitions = transitions(data.find("transitions"));
        return state;
    }

    std::vector<Transition> transitions(const Data* list) const {
        std::vector<Transition> read;
        if (list) {
            for (const Data& each : list->list()) read.push_back(transition(each));
        }
        return read;
    }

private:
    Transition transition(const Data& data) const {
        data.allowKeys({"to", "when", "after", "blend", "set"});
        Transition transition;
        const Data* target = states.find(data.at("to").text());
        if (!target) data.fail(fmt::format("there is no state \"{}\"", data.at("to").text()));
        // `target` points into the entries, so its distance from the first one is its index.
        // `read` fills `controller->states` in the same order, which must stay so: with the states
        // idle, walk and run, a transition to run stores 2.
        transition.to = static_cast<int>(target - states.entries().data());
        transition.after = readAmount(data, "after", 0);
        transition.blend = readAmount(data, "blend", 0);

        if (const Data* when = data.find("when"); when && when->isScalar()) {
            transition.conditions.push_back(condition(*when));
        } else if (when) {
            for (const Data& each : when->list()) transition.conditions.push_back(condition(each));
        }
        if (const Data* set = data.find("set")) {
            // The names are checked here because `fromData` accepts any name.
            for (const Data& entry : set->entries()) declared(entry.key, entry);
            transition.set = AnimationParameters::fromData(*set);
        }
        return transition;
    }

    Condition condition(const Data& data) const {
        using Test = Condition::Test;
        static const std::map<std::string, Test> tests{
            {"==", Test::Equal}, {"!=", Test::Unequal}, {"<", Test::Less}, {">", Test::Greater}};

        // Splits at white space: "grounded" tests for != 0, "not grounded" for == 0, and "speed >
        // 2" compares with 2. The spaces matter, since "speed>2" is a single word and would be
        // looked up as a parameter name.
        std::istringstream text(data.text());
        const std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
        if (words.size() == 1) return {declared(words[0], data), Test::Unequal, 0};
        if (words.size() == 2 && words[0] == "not") return {declared(words[1], data), Test::Equal, 0};
        if (words.size() != 3 || !tests.contains(words[1])) data.fail("expected NAME, not NAME, or NAME == VALUE");

        // Copying the whole entry keeps its file and line, so a bad value is reported where the
        // condition stands.
        Data operand = data;
        operand.scalar = words[2];
        operand.quoted = false;
        return {declared(words[0], data), tests.at(words[1]), readParameterValue(operand)};
    }

    const std::string& declared(const std::string& name, const Data& where) const {
        if (!parameters.values.contains(name)) where.fail(fmt::format("there is no parameter \"{}\"", name));
        return name;
    }

    const AnimationParameters& parameters;
    const Data& states;
};

}  // namespace

// An unknown name counts as 0, the same as false.
double AnimationParameters::get(std::string_view name) const {
    auto found = values.find(name);
    return found == values.end() ? 0 : found->second;
}

// Overwrites names that both have, adds new ones and leaves the rest.
void AnimationParameters::take(const AnimationParameters& others) {
    for (const auto& [name, value] : others.values) values[name] = value;
}

AnimationParameters AnimationParameters::fromData(const Data& data) {
    AnimationParameters parameters;
    for (const Data& entry : data.entries()) parameters.values[entry.key] = readParameterValue(entry);
    return parameters;
}

// Compares doubles exactly, with no tolerance, so a computed fraction may miss an == test by a
// rounding error.
bool Condition::holds(const AnimationParameters& parameters) const {
    const double current = parameters.get(parameter);
    switch (test) {
        case Test::Equal: return current == value;
        case Test::Unequal: return current != value;
        case Test::Less: return current < value;
        case Test::Greater: return current > value;
    }
    return false;
}

std::shared_ptr<AnimationController> AnimationController::load(const std::filesystem::path& file) {
    return read(Data::load(file));
}

std::shared_ptr<AnimationController> AnimationController::read(const Data& data) {
    data.allowKeys({"parameters", "states", "anyState"});
    auto controller = std::make_shared<AnimationController>();
    // Must be filled before the states are read. Without this block the controller has no
    // parameters, and a condition that names one is refused.
    if (const Data* parameters = data.find("parameters")) {
        controller->parameters = AnimationParameters::fromData(*parameters);
    }
    const Data& states = data.at("states");
    if (states.entries().empty()) states.fail("a controller needs a state");

    const RuleReader reader(controller->parameters, states);
    for (const Data& state : states.entries()) controller->states.push_back(reader.state(state));
    controller->anyState = reader.transitions(data.find("anyState"));
    return controller;
}

// Null data gives an empty reference and not an error.
AnimationControllerRef AnimationControllerRef::fromData(const Data& data) {
    return {data.isNull() ? nullptr : namedOrInPlace<AnimationController>(data)};
}

}  // namespace engine
