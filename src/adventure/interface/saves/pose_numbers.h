#pragma once

#include <array>

#include "engine/core/maths.h"

// Positions and rotations as a slot file holds them.
inline std::array<float, 3> toNumbers(engine::Vec3 position) {
    return {position.x, position.y, position.z};
}
inline std::array<float, 4> toNumbers(engine::Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}
inline engine::Vec3 fromNumbers(const std::array<float, 3>& position) {
    return {position[0], position[1], position[2]};
}
/// Four zeros, which stand for a rotation that was not saved, give none.
inline engine::Quat fromNumbers(const std::array<float, 4>& rotation) {
    return glm::normalize(engine::Quat(rotation[3], rotation[0], rotation[1], rotation[2]));
}
