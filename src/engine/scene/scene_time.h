#pragma once

namespace engine {

/// Seconds of game time since the running scene was activated.
double sceneTime();

}  // namespace engine
