#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

/// Named switches (0 or 1) and numbers.
struct AnimationParameters {
    std::map<std::string, double, std::less<>> values;

    /// 0 for a name that it does not hold.
    double get(std::string_view name) const;
    void take(const AnimationParameters& others);

    static AnimationParameters fromData(const Data& data);
};

/// States that each play a clip, and the rules for going from one to another. docs/assets.md shows how one is written.
struct AnimationController {
    static constexpr AssetFormat format = AnimationClip::format;

    struct Condition {
        enum class Test { Equal, Unequal, Less, Greater };

        std::string parameter;
        Test test = Test::Unequal;
        double value = 0;

        bool holds(const AnimationParameters& parameters) const;
    };

    struct Transition {
        int to = 0;
        std::vector<Condition> conditions;
        float after = 0;  ///< The share of the clip that must have played.
        float blend = 0;  ///< Seconds.
        AnimationParameters set;
    };

    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;  ///< Never null.
        float speed = 1;
        std::string speedParameter;  ///< Multiplies `speed` when it is named.
        std::vector<Transition> transitions;
    };

    AnimationParameters parameters;
    std::vector<State> states;         ///< At least one; the first is where it begins.
    std::vector<Transition> anyState;  ///< Tried first, from every state but their target.

    static std::shared_ptr<AnimationController> load(const std::filesystem::path& file);
    static std::shared_ptr<AnimationController> read(const Data& data);
};

/// A controller in a scene file: the name of one, or one written in place.
struct AnimationControllerRef {
    std::shared_ptr<const AnimationController> shared;

    static AnimationControllerRef fromData(const Data& data);
};

}  // namespace engine
