/*
 * Opens an OpenGL 3.3 core context on EGL's surfaceless platform and makes it current on the
 * constructing thread. There is no default framebuffer behind it, so drawing needs a framebuffer
 * object.
 */
#include "harrowfen/drawing/OffscreenContext.h"

#define EGL_NO_X11
#include <epoxy/egl.h>

namespace Host {

OffscreenContext::OffscreenContext() {
    // This is a client extension, so it is asked for without a display, before one is made.
    if (!epoxy_has_egl() || !epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        throw Engine::Error("This machine cannot draw without a display.");
    }
    _Display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    // EGL starts out bound to OpenGL ES, so desktop OpenGL must be chosen before the context is
    // created.
    if (!eglInitialize(_Display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_API)) {
        throw Engine::Error("The graphics driver does not start.");
    }

    // clang-format off
    constexpr EGLint Attributes[] = {
        EGL_CONTEXT_MAJOR_VERSION, 3,
        EGL_CONTEXT_MINOR_VERSION, 3,
        EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
        EGL_NONE};
    // clang-format on
    _Context = eglCreateContext(_Display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Attributes);
    if (!_Context || !eglMakeCurrent(_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, _Context)) {
        throw Engine::Error("The graphics driver offers no OpenGL 3.3.");
    }
}

/// The display stays initialised: ending it unloads the driver, whose own statics the leak checker then reports.
OffscreenContext::~OffscreenContext() {
    // A context that is still current would only be marked for deletion.
    eglMakeCurrent(_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_Display, _Context);
}

} // namespace Host
