#pragma once

#include "engine/audio/audio_clip.h"

// What much of the shooting asks of the shell. Each is harmless in a world that has no shell.

/// While Delete is held, or the game's `debug` switch is on.
bool developerKeysOn();
/// The sound that acknowledges a key.
void playKeySound();
/// Heard the same from anywhere. An empty clip plays nothing.
void playOnHub(const engine::AudioClipRef& clip);
void setCrosshairHidden(bool hidden);
/// The sound and the red flash of the player being hit.
void hurtPlayer(const engine::AudioClipRef& sound);
