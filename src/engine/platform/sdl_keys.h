#pragma once

#include "engine/input/key.h"

struct SDL_Keysym;

namespace engine {

/// By the letter on the key; by its place where the keyboard has no Latin letter or digit there. `None` when unknown.
Key keyFromSdl(const SDL_Keysym& symbol);
Key keyFromSdlButton(int button);

}  // namespace engine
