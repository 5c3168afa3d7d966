#pragma once

namespace engine {

/// Makes the engine's own component types known to scene files.
void registerEngineTypes();

}  // namespace engine
