/*
 * Reads animation clips from data and works out the value of a track at a given time.
 * `AnimationClip::read` builds the tracks and events, puts the events in order and settles the
 * length, while the helpers refuse bad input through `fail`. Playing can then rely on tracks that
 * have keys in order and on fields that exist. `TrackValue` keeps numbers, which blend, apart from
 * other values, which are held until the next key.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <map>

#include "engine/scene/describe/type.h"

namespace engine {
namespace {

using Target = AnimationTrack::Target;
using Ease = AnimationTrack::Ease;

/// A loop any shorter would send its events hundreds of times in a frame.
constexpr float shortestLoop = 0.01f;

// Looks at the characters only. Quoted text is never a number, so digits can be written as text by
// quoting them.
bool looksLikeNumber(const Data& data) {
    return !data.quoted && data.text().find_first_not_of("+-.0123456789e") == std::string::npos;
}

void readTarget(AnimationTrack& track, const Data& field) {
    static const std::map<std::string, Target> ownFields{{"position", Target::Position}, {"move", Target::Move},
                                                         {"rotation", Target::Rotation}, {"turn", Target::Turn},
                                                         {"scale", Target::Scale},       {"active", Target::Active}};

    const std::string& name = field.text();
    if (auto own = ownFields.find(name); own != ownFields.end()) {
        track.target = own->second;
        return;
    }
    // Splits at the last dot, so the type name may hold dots itself: "a.B.speed" gives the type
    // "a.B" and the field "speed".
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) field.fail("expected position, move, rotation, turn, scale, active or Type.field");
    track.target = Target::ComponentField;
    track.componentType = name.substr(0, dot);
    track.field = name.substr(dot + 1);

    // Checked while loading, so that a misspelt or read-only field fails here and not during play.
    const TypeInfo* type = findType(track.componentType);
    const Field* described = type ? type->field(track.field) : nullptr;
    if (!described || !described->writable) field.fail(fmt::format("there is no field {} to animate", name));
}

Ease readEase(const Data& data) {
    if (data.text() == "smooth") return Ease::Smooth;
    if (data.text() == "linear") return Ease::Linear;
    if (data.text() == "step") return Ease::Step;
    data.fail("expected smooth, linear or step");
}

void readKey(AnimationTrack& track, const Data& data) {
    if (data.list().size() != 2) data.fail("a key is [time, value]");
    AnimationTrack::Key key{data.list()[0].number(), TrackValue::fromData(data.list()[1])};
    // Equal times are allowed and make a jump. The first key is compared with 0, so no key has a
    // negative time.
    if (key.time < (track.keys.empty() ? 0 : track.keys.back().time)) data.fail("keys must be in order of time");

    // The object's own position, rotation and scale targets need three numbers. For a component
    // field the count is not checked here.
    if (track.target == Target::Active) {
        key.value = TrackValue::fromValue(readAs<bool>(data.list()[1]));
    } else if (track.target != Target::ComponentField && key.value.count != 3) {
        data.fail("expected [time, [x, y, z]]");
    }
    track.keys.push_back(std::move(key));
}

AnimationClip::Cue readCue(const Data& data) {
    data.allowKeys({"time", "message", "argument"});
    AnimationClip::Cue cue{data.at("time").number(), data.at("message").text()};
    if (cue.time < 0) data.fail("an event cannot come before the start");
    if (const Data* argument = data.find("argument")) cue.argument = argument->text();
    return cue;
}

}  // namespace

TrackValue TrackValue::fromData(const Data& data) {
    TrackValue value;
    if (data.isList()) {
        if (data.items.empty() || data.items.size() > 4) data.fail("expected one to four numbers");
        for (const Data& item : data.items) value.numbers[value.count++] = item.number();
    } else if (data.text().starts_with('#')) {
        // A colour becomes four numbers, so it can blend.
        value = {readAs<Color>(data).vec(), 4};
    } else if (looksLikeNumber(data)) {
        value.numbers[value.count++] = data.number();
    } else {
        value.other = data.text();
    }
    return value;
}

TrackValue TrackValue::fromValue(const Value& source) {
    TrackValue value;
    const Value::Items* items = source.items();
    if (source.isNumber()) {
        // Only the first item of a list is tested for being a number. A list that is empty, longer
        // than four or starts with something else goes to `other` and does not blend.
        value.numbers[value.count++] = source.toNumber();
    } else if (items && items->size() <= 4 && !items->empty() && items->front().isNumber()) {
        for (const Value& item : *items) value.numbers[value.count++] = item.toNumber();
    } else {
        value.other = source;
    }
    return value;
}

// A list of one number comes back as a plain number: [5] gives 5.
Value TrackValue::toValue() const {
    if (count == 0) return other;
    if (count == 1) return double(numbers.x);
    Value::Items items;
    for (int i = 0; i < count; ++i) items.emplace_back(double(numbers[i]));
    return items;
}

// Values that are not numbers, or differ in count, stay at `from` until `t` reaches 1.
TrackValue lerp(const TrackValue& from, const TrackValue& to, float t) {
    if (t >= 1) return to;
    if (from.count == 0 || from.count != to.count) return from;
    return {glm::mix(from.numbers, to.numbers, t), from.count};
}

// `upper_bound` finds the first key after `time`. With keys at 0, 1 and 1, time 1 therefore gets
// the last of them, and the division below never has a zero divisor. With the keys [0, 0] and [2,
// 10], time 0.5 gives t = 0.25, and so 2.5 when linear, 1.5625 when smooth and 0 when stepped.
TrackValue AnimationTrack::at(float time) const {
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end() || ease == Ease::Step) return last.value;
    const float t = (time - last.time) / (next->time - last.time);
    return lerp(last.value, next->value, ease == Ease::Smooth ? glm::smoothstep(0.0f, 1.0f, t) : t);
}

AnimationTrack AnimationTrack::fromData(const Data& data) {
    data.allowKeys({"object", "optional", "field", "ease", "keys"});
    AnimationTrack track;
    track.origin = fmt::format("{}:{}", *data.file, data.line);
    if (const Data* object = data.find("object")) track.object = object->text();
    if (const Data* optional = data.find("optional")) track.optional = readAs<bool>(*optional);
    if (const Data* ease = data.find("ease")) track.ease = readEase(*ease);
    // Must come before the keys, because `readKey` checks them against `track.target`.
    readTarget(track, data.at("field"));
    for (const Data& key : data.at("keys").list()) readKey(track, key);
    // `at` and `AnimationClip::read` use the first or last key without testing for one.
    if (track.keys.empty()) data.fail("a track needs a key");
    return track;
}

std::shared_ptr<AnimationClip> AnimationClip::load(const std::filesystem::path& file) {
    return read(Data::load(file));
}

std::shared_ptr<AnimationClip> AnimationClip::read(const Data& data) {
    data.allowKeys({"length", "loop", "tracks", "events"});
    auto clip = std::make_shared<AnimationClip>();
    if (const Data* tracks = data.find("tracks")) {
        for (const Data& track : tracks->list()) clip->tracks.push_back(AnimationTrack::fromData(track));
    }
    if (const Data* events = data.find("events")) {
        for (const Data& event : events->list()) clip->events.push_back(readCue(event));
    }
    // A stable sort keeps events of the same time in the order of the file.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const Cue& a, const Cue& b) { return a.time < b.time; });

    const float lastEvent = clip->events.empty() ? 0 : clip->events.back().time;
    // Without a written length the clip lasts to its latest key or event: keys up to 2 and an
    // event at 2.5 give 2.5. A written length may cut off keys, but not an event.
    clip->length = lastEvent;
    for (const AnimationTrack& track : clip->tracks) clip->length = std::max(clip->length, track.keys.back().time);
    if (const Data* length = data.find("length")) {
        clip->length = length->number();
        if (clip->length < lastEvent) length->fail("a clip cannot end before its start or its last event");
    }
    if (const Data* loop = data.find("loop")) clip->loop = readAs<bool>(*loop);
    if (clip->loop && clip->length < shortestLoop) data.fail("this clip is too short to loop");
    return clip;
}

}  // namespace engine
