#pragma once

/// The object tags that decide what a shot does.
namespace Tag {
inline constexpr const char* Projectile = "WepProjectile";
inline constexpr const char* Player = "Player";
inline constexpr const char* Target = "Target";                  ///< Scores by its own `TargetHit`.
inline constexpr const char* NoRicochet = "NoRicochet";          ///< Never deflects a shot.
inline constexpr const char* TargetRicochet = "TargetRicochet";  ///< May deflect a shot, and never counts a miss.
}  // namespace Tag
