/*
 * Advances animators once per frame in the animation stage and drives their rigs. Each step first
 * takes a due transition, then moves the playhead, shows the pose and sends the clip events that
 * have been passed. The playhead counts time and events on through the passes of a loop, and
 * changing state or rebinding starts it anew. Conditions and speeds read the live parameters,
 * which are built when first needed.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_rig.h"
#include "engine/scene/describe/type.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Keeps a wild speed from sending a loop's events without end.
constexpr float fastestPlayback = 1000;

// Negative speeds and NaN both fail the comparison and give 0, so the playhead never runs
// backwards past events it has already sent.
float playbackRate(float wanted) {
    return wanted > 0 ? std::min(wanted, fastestPlayback) : 0;
}

}  // namespace

class AnimationSystem : public System {
public:
    void run(Stage stage) override {
        if (stage != Stage::Animation) return;
        std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator; });
        // Events may make more animators; those wait for the next frame.
        for (std::size_t i = 0, count = animators.size(); i < count; ++i) {
            Animator* animator = animators[i].get();
            // Events sent by an animator earlier in this loop may have destroyed or switched off
            // this one, so it is checked again here.
            if (!animator || !animator->activeAndEnabled() || animator->object().doomed()) continue;
            guarded(*animator, "animation", [animator] { animator->advance(frameTime()); });
        }
    }

    std::vector<Ref<Animator>> animators;
};

void Animator::describe(Type<Animator>& type) {
    using A = Animator;
    type.members<&A::controller, &A::parameters, &A::speed, &A::setBool, &A::setInt, &A::setFloat, &A::getBool,
                 &A::getInt, &A::getFloat, &A::rebind>();
    type.property<&A::state>();
}

void Animator::setBool(std::string_view name, bool value) {
    set(name, value);
}

void Animator::setInt(std::string_view name, int value) {
    set(name, value);
}

void Animator::setFloat(std::string_view name, float value) {
    set(name, value);
}

bool Animator::getBool(std::string_view name) const {
    return current().get(name) != 0;
}

int Animator::getInt(std::string_view name) const {
    return roundToInt(current().get(name));
}

float Animator::getFloat(std::string_view name) const {
    return static_cast<float>(current().get(name));
}

void Animator::rebind() {
    live.reset();
    playhead = {};
    if (rig) rig->restore();
}

std::string Animator::state() const {
    return controller.shared ? currentState().name : "";
}

void Animator::onEnable() {
    // An existing rig also means that this animator is already listed, so enabling it again
    // neither lists it twice nor takes an animated pose for the resting one.
    if (!controller.shared || rig) return;
    rig = std::make_shared<AnimationRig>(*controller.shared, object());
    world().system<AnimationSystem>().animators.emplace_back(this);
}

AnimationParameters& Animator::current() const {
    if (!live) {
        // The component's own values go over the controller's. Later edits to `parameters` are not
        // seen until `rebind` empties `live`.
        live = controller.shared ? controller.shared->parameters : AnimationParameters();
        live->take(parameters);
    }
    return *live;
}

void Animator::set(std::string_view name, double value) {
    current().values[std::string(name)] = value;
}

void Animator::advance(float seconds) {
    if (seconds > 0 && speed > 0) {
        if (const Transition* transition = dueTransition()) take(*transition);
        const AnimationController::State& playing = currentState();
        const float factor = playing.speedParameter.empty() ? 1 : getFloat(playing.speedParameter);
        playhead.time += seconds * playbackRate(speed * playing.speed * factor);
        // Blending ignores the state's own speed, so a slow or stopped clip still blends in. With
        // 0.1 seconds, speed 2 and state speed 0.5, the clip moves 0.1 and the blend 0.2.
        playhead.blendTime += seconds * playbackRate(speed);
    }
    showPose();
    if (seconds > 0) sendEvents();
}

const Animator::Transition* Animator::dueTransition() const {
    const AnimationController::State& playing = currentState();
    auto isDue = [&](const Transition& transition) {
        // With a length of 2 and `after` 0.75, this is due from 1.5 seconds on. Without
        // conditions, time alone decides.
        return playhead.time >= transition.after * playing.clip->length &&
               std::all_of(transition.conditions.begin(), transition.conditions.end(),
                           [&](const auto& condition) { return condition.holds(current()); });
    };
    for (const Transition& transition : controller.shared->anyState) {
        // Without the test on the target, a condition that stays true would restart the same state
        // every frame.
        if (transition.to != playhead.state && isDue(transition)) return &transition;
    }
    for (const Transition& transition : playing.transitions) {
        if (isDue(transition)) return &transition;
    }
    return nullptr;
}

void Animator::take(const Transition& transition) {
    // The pose must be held before the new state writes over it. It may itself be half blended, so
    // an interrupted blend goes on without a jump.
    rig->hold();
    playhead = {.state = transition.to, .blendLength = transition.blend};
    current().take(transition.set);
}

void Animator::showPose() {
    const AnimationClip& clip = *currentState().clip;
    const double time =
        clip.loop ? std::fmod(playhead.time, clip.length) : std::min<double>(playhead.time, clip.length);
    // With a blend length of 0 this is false, which also avoids dividing by zero.
    const bool blending = playhead.blendTime < playhead.blendLength;
    rig->pose(playhead.state, static_cast<float>(time), blending ? playhead.blendTime / playhead.blendLength : 1);
}

void Animator::sendEvents() {
    // A receiver may rebind this animator or switch it off, so everything is looked up afresh for each event.
    while (activeAndEnabled() && playhead.time > 0) {
        const AnimationClip& clip = *currentState().clip;
        if (clip.events.empty()) return;
        const std::size_t pass = playhead.eventsSent / clip.events.size();
        const AnimationClip::Cue& cue = clip.events[playhead.eventsSent % clip.events.size()];
        // Cues must be in order of time, as the first one not yet due ends the search. With length
        // 2, cues at 0.5 and 1.5 and three sent, the next is due at 2 + 1.5 = 3.5.
        if ((pass > 0 && !clip.loop) || double(clip.length) * pass + cue.time > playhead.time) return;
        // Counted before sending: a receiver that rebinds resets the count, and adding to it
        // afterwards would skip the first event.
        ++playhead.eventsSent;
        object().send(cue.message, cue.argument);
    }
}

}  // namespace engine
