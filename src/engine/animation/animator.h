#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/animation_controller.h"
#include "engine/scene/component.h"

namespace engine {

class AnimationRig;

/// Runs a controller on its object and those below it, in game time. Events reach its own object as messages.
/// Switched off, it stands still and keeps its state; its parameters can be set at any time.
class Animator : public Component {
public:
    AnimationControllerRef controller;
    AnimationParameters parameters;  ///< First values that take the place of the controller's.
    float speed = 1;                 ///< 0 freezes it.

    // A name that the controller does not know is kept all the same, and reads as 0 until it is set.
    void setBool(std::string_view name, bool value);
    void setInt(std::string_view name, int value);
    void setFloat(std::string_view name, float value);
    bool getBool(std::string_view name) const;
    int getInt(std::string_view name) const;
    float getFloat(std::string_view name) const;

    /// Back to the first state, the first parameter values and the pose that the scene gave.
    void rebind();

    std::string state() const;  ///< Empty without a controller.

    static void describe(Type<Animator>& type);

private:
    friend class AnimationSystem;
    using Transition = AnimationController::Transition;

    /// Where playback stands.
    struct Playhead {
        int state = 0;
        double time = 0;             ///< Seconds into the clip, counting on past its end.
        std::size_t eventsSent = 0;  ///< Counting on through the passes of a loop.
        float blendLength = 0, blendTime = 0;
    };

    void onEnable() override;

    AnimationParameters& current() const;
    void set(std::string_view name, double value);

    void advance(float seconds);
    const Transition* dueTransition() const;
    void take(const Transition& transition);
    void showPose();
    void sendEvents();
    const AnimationController::State& currentState() const { return controller.shared->states[playhead.state]; }

    mutable std::optional<AnimationParameters> live;  ///< Filled when first needed, which may be before it wakes.
    std::shared_ptr<AnimationRig> rig;
    Playhead playhead;
};

}  // namespace engine
