#pragma once

#include <vector>

namespace engine {

/// A smooth value over time, held level outside its keys. Scene files write a list of `[time, value]` or
/// `[time, value, slopeIn, slopeOut]`.
struct Curve {
    struct Key {
        float time = 0, value = 0, slopeIn = 0, slopeOut = 0;
    };

    std::vector<Key> keys;  ///< In order of time.

    float evaluate(float time) const;
    float duration() const { return keys.empty() ? 0 : keys.back().time; }
};

}  // namespace engine
