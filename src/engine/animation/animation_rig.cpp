/*
 * Ties the tracks of a controller's clips to channels, each one thing on an object or component
 * that can be animated, and writes blended poses to them. The constructor builds the channels and
 * reads their resting values, so it has to run before anything is moved. From then on `pose`
 * samples one state's tracks and mixes them with the held pose, `hold` makes the last written pose
 * the one to blend from, and `restore` writes the resting values back.
 */
#include "engine/animation/animation_rig.h"

#include "engine/core/log.h"
#include "engine/scene/describe/type_info.h"

namespace engine {
namespace {

using Target = AnimationTrack::Target;

TrackValue pack(Vec3 v) {
    return {Vec4(v, 0), 3};
}

TrackValue pack(Quat q) {
    return {Vec4(q.x, q.y, q.z, q.w), 4};
}

// Numbers are stored as x, y, z, w while `Quat` is built with w first, so this order must stay the
// mirror of `pack`.
Quat rotationIn(const TrackValue& value) {
    return {value.numbers.w, value.numbers.x, value.numbers.y, value.numbers.z};
}

Component* componentNamed(const Object& object, const std::string& typeName) {
    for (Component* component : object.components()) {
        if (component->type().name == typeName) return component;
    }
    return nullptr;
}

}  // namespace

AnimationRig::AnimationRig(const AnimationController& controller, Object& root) {
    for (std::size_t state = 0; state < controller.states.size(); ++state) {
        for (const AnimationTrack& track : controller.states[state].clip->tracks) {
            if (Channel* channel = channelFor(track, root)) {
                // A new channel has an empty list. Filling it with nulls lets `pose` index it by
                // any state, including those without this track.
                channel->trackByState.resize(controller.states.size());
                channel->trackByState[state] = &track;
            } else if (!track.optional) {
                logError("{}: {} has no \"{}\"{}{} to animate", track.origin, root.path(), track.object,
                         track.componentType.empty() ? "" : " with a ", track.componentType);
            }
        }
    }
}

void AnimationRig::pose(int state, float time, float weight) {
    for (Channel& channel : channels) {
        const AnimationTrack* track = channel.trackByState[state];
        if (!track && !channel.displaced) continue;
        // A channel that the new state leaves alone glides back to rest: it is still written while
        // the weight is below 1, gets its resting value once at weight 1, and is then released.
        channel.displaced = track || weight < 1;
        channel.write(channel.blendedTo(track ? channel.sample(*track, time) : channel.rest, weight));
    }
}

void AnimationRig::hold() {
    for (Channel& channel : channels) channel.held = channel.shown;
}

void AnimationRig::restore() {
    for (Channel& channel : channels) {
        if (std::exchange(channel.displaced, false)) channel.write(channel.rest);
    }
}

AnimationRig::Channel* AnimationRig::channelFor(const AnimationTrack& track, Object& root) {
    Channel wanted;
    wanted.object = root.find(track.object);
    if (!wanted.object) return nullptr;
    // `Move` and `Position` tracks must end in one channel, or two channels would write the same
    // position and each keep its own rest.
    wanted.target = track.target == Target::Move   ? Target::Position
                    : track.target == Target::Turn ? Target::Rotation
                                                   : track.target;
    if (track.target == Target::ComponentField) {
        wanted.component = componentNamed(*wanted.object, track.componentType);
        if (!wanted.component) return nullptr;
        wanted.field = wanted.component->type().field(track.field);
    }

    for (Channel& known : channels) {
        if (known.object == wanted.object && known.target == wanted.target && known.field == wanted.field)
            return &known;
    }
    wanted.rest = wanted.shown = wanted.held = wanted.read();
    // The pointer holds only until the next channel is added, since the vector may move its
    // elements.
    return &channels.emplace_back(std::move(wanted));
}

TrackValue AnimationRig::Channel::read() const {
    switch (target) {
        case Target::Position: return pack(object->localPosition());
        case Target::Rotation: return pack(object->localRotation());
        case Target::Scale: return pack(object->localScale());
        case Target::Active: return {.other = object->active()};
        default: return TrackValue::fromValue(field->get(ownerOf(*component)));
    }
}

void AnimationRig::Channel::write(const TrackValue& value) {
    // Noted before the early returns, so that `hold` has the latest pose even when nothing had to
    // be set.
    shown = value;
    if (!object) return;
    // A pose that stands still is not set again: whatever is cached for still objects would be thrown away.
    const bool isPose = target != Target::Active && target != Target::ComponentField;
    if (isPose && read().numbers == value.numbers) return;

    switch (target) {
        case Target::Position: return object->setLocalPosition(Vec3(value.numbers));
        case Target::Rotation: return object->setLocalRotation(rotationIn(value));
        case Target::Scale: return object->setLocalScale(Vec3(value.numbers));
        case Target::Active: return object->setActive(value.toValue().toBool());
        default:
            if (!component) return;
            // Interpolation gives fractions, so a single number meant for a whole-number field is
            // rounded: 2.6 is set as 3.
            const bool whole = field->kind().shape == Kind::Shape::Int && value.count == 1;
            field->set(ownerOf(*component), whole ? Value(roundToInt(value.numbers.x)) : value.toValue());
    }
}

TrackValue AnimationRig::Channel::sample(const AnimationTrack& track, float time) const {
    // Angles are interpolated as they are written, so two keys can make a whole turn.
    const TrackValue value = track.at(time);
    // Goes by the track's target, not the channel's, because only the track still tells an offset
    // from rest from an absolute value.
    switch (track.target) {
        case Target::Move: return pack(Vec3(rest.numbers + value.numbers));
        case Target::Rotation: return pack(fromEuler(Vec3(value.numbers)));
        case Target::Turn: return pack(rotationIn(rest) * fromEuler(Vec3(value.numbers)));
        default: return value;
    }
}

TrackValue AnimationRig::Channel::blendedTo(const TrackValue& value, float weight) const {
    // A value without numbers cannot be mixed and takes effect at once. Others run from held to
    // new: 2 and 10 at weight 0.25 give 4.
    if (weight >= 1 || value.count == 0) return value;
    if (target == Target::Rotation) return pack(slerp(rotationIn(held), rotationIn(value), weight));
    return lerp(held, value, weight);
}

}  // namespace engine
