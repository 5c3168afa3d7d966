#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/maths.h"
#include "engine/scene/asset.h"
#include "engine/scene/value.h"

namespace engine {

/// What a track gives its field at one moment: up to four numbers, which blend, or a switch or text, which does not.
struct TrackValue {
    Vec4 numbers;
    int count = 0;  ///< 0 when it is `other`.
    Value other;

    static TrackValue fromData(const Data& data);
    static TrackValue fromValue(const Value& value);
    Value toValue() const;
};

TrackValue lerp(const TrackValue& from, const TrackValue& to, float t);

/// The keyframes of one field of one object.
struct AnimationTrack {
    /// `Move` and `Turn` count from the pose that the scene gave the object.
    enum class Target { Position, Move, Rotation, Turn, Scale, Active, ComponentField };
    enum class Ease { Smooth, Linear, Step };

    struct Key {
        float time = 0;
        TrackValue value;
    };

    std::string object = ".";  ///< A path from the animator's object.
    bool optional = false;     ///< The object may be missing.
    Target target = Target::Position;
    std::string componentType, field;  ///< For `ComponentField`.
    Ease ease = Ease::Smooth;
    std::vector<Key> keys;  ///< At least one, in order of time.
    std::string origin;     ///< File and line.

    /// Level outside its keys.
    TrackValue at(float time) const;

    static AnimationTrack fromData(const Data& data);
};

/// Tracks that play together, and messages that are sent on the way. docs/assets.md shows how one is written.
struct AnimationClip {
    static constexpr AssetFormat format{"animations", ".yaml"};

    struct Cue {
        float time = 0;
        std::string message;
        Value argument;
    };

    float length = 0;  ///< Seconds.
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<Cue> events;  ///< In order of time.

    static std::shared_ptr<AnimationClip> load(const std::filesystem::path& file);
    static std::shared_ptr<AnimationClip> read(const Data& data);
};

/// A clip or controller that is either named or written in place.
template <class T>
std::shared_ptr<const T> namedOrInPlace(const Data& data) {
    if (!data.isScalar()) return T::read(data);
    const AssetRef<T> asset = AssetRef<T>::find(data.text());
    if (!asset) data.fail(fmt::format("there is no animation \"{}\"", data.text()));
    return asset.shared();
}

}  // namespace engine
