/*
 * Finds the two keys around a time and joins them with a cubic Hermite curve.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace engine {

float Curve::evaluate(float time) const {
    if (keys.empty()) return 0;
    // Strictly later, so `from.time <= time < to.time`: the span is never 0, even where two keys
    // share a time.
    auto next = std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    if (next == keys.end()) return keys.back().value;

    const Key &from = *(next - 1), &to = *next;
    float span = to.time - from.time;
    float t = (time - from.time) / span;
    float ease = t * t * (3 - 2 * t);
    float bend = t * (1 - t) * ((1 - t) * from.slopeOut - t * to.slopeIn);
    return from.value + (to.value - from.value) * ease + bend * span;
}

}  // namespace engine
