#pragma once

#include "engine/render/texture.h"

namespace engine {

/// The glyph atlas as white letters on nothing, with every letter that has been laid out so far.
const TextureRef& glyphTexture();

}  // namespace engine
