#pragma once

#include <cstdint>

namespace engine {

inline constexpr float physicsStepTime = 0.02f;
inline constexpr float longestFrameTime = 1.0f / 3;

/// Seconds of game time in this frame: 0 while paused, and `physicsStepTime` during a physics step.
float frameTime();
float realFrameTime();  ///< Whatever the time scale.
double gameTime();      ///< Seconds of game time since the start.
double realTime();
std::int64_t frameCount();

float timeScale();
void setTimeScale(float scale);  ///< Counts from the next frame on.

/// How far this frame lies past the last physics step, from 0 to 1.
float physicsStepFraction();

}  // namespace engine
