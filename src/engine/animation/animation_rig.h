#pragma once

#include <vector>

#include "engine/animation/animation_controller.h"
#include "engine/scene/component.h"

namespace engine {

struct Field;

/// A controller's tracks, tied to the objects and fields of one model.
class AnimationRig {
public:
    /// Takes the present values as those to rest at. A track that finds no target gives an error line and is left out.
    AnimationRig(const AnimationController& controller, Object& root);

    /// Writes the state's pose at `time` in its clip. With `weight` below 1 the held pose still shows through.
    void pose(int state, float time, float weight);
    /// Keeps the present pose to blend from.
    void hold();
    /// Puts back what has been animated.
    void restore();

private:
    /// One animated field. `Move` and `Turn` share the channels of `Position` and `Rotation`.
    struct Channel {
        Ref<Object> object;
        AnimationTrack::Target target = AnimationTrack::Target::Position;
        Ref<Component> component;
        const Field* field = nullptr;

        std::vector<const AnimationTrack*> trackByState;  ///< Null where a state leaves it at rest.
        TrackValue rest, shown, held;                     ///< A rotation is a quaternion here.
        bool displaced = false;                           ///< While false, others are free to change the field.

        TrackValue read() const;
        void write(const TrackValue& value);
        TrackValue sample(const AnimationTrack& track, float time) const;
        TrackValue blendedTo(const TrackValue& value, float weight) const;
    };

    Channel* channelFor(const AnimationTrack& track, Object& root);

    std::vector<Channel> channels;
};

}  // namespace engine
