#include "engine/platform/opengl.h"

#include <SDL.h>

#include "engine/core/error.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/machine.h"
#include "engine/platform/window_platform.h"

namespace engine {

// Those that OpenGL 3.3 lacks stay null, and the game calls none of them.
void loadOpenGl() {
    forEachOpenGlFunction([](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(SDL_GL_GetProcAddress(name));
    });
    if (!glGenSamplers) throw Error("this machine's graphics driver is older than OpenGL 3.3");
}

// Windows gives no context without a window, so a small one stays open until the program ends.
void HeadlessPlatform::beginDrawing() {
    static const WindowPlatform* const lender = new WindowPlatform(info, Vec2i(320, 200));
    static_cast<void>(lender);
}

}  // namespace engine
