/*
 * Gives the headless platform an OpenGL ES context through EGL without any window or surface, so
 * drawing has to go into framebuffer objects.
 */
#include "engine/platform/headless_platform.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/core/error.h"

namespace engine {
namespace {

struct OffscreenContext {
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLContext context = EGL_NO_CONTEXT;

    OffscreenContext() {
        constexpr EGLint wishes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        // Any failure here leaves the context at EGL_NO_CONTEXT, which beginDrawing reports.
        if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
            context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, wishes);
        }
    }
};

}  // namespace

void HeadlessPlatform::beginDrawing() {
    // Made once for the process; a failed attempt is not repeated, and later calls throw again.
    static const OffscreenContext offscreen;
    if (offscreen.context == EGL_NO_CONTEXT ||
        !eglMakeCurrent(offscreen.display, EGL_NO_SURFACE, EGL_NO_SURFACE, offscreen.context)) {
        throw Error("cannot draw: this machine offers no OpenGL ES 3 (EGL error {:#x})", eglGetError());
    }
}

}  // namespace engine
