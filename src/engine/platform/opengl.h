#pragma once

// OpenGL's functions and numbers. The game keeps to what OpenGL ES 3.0, WebGL 2 and OpenGL 3.3 core share.
#ifdef _WIN32
#include "opengl_functions.h"  // Made by the build: on Windows each function is a pointer that `loadOpenGl` sets.
#else
#include <GLES3/gl3.h>
#endif

#include <GLES2/gl2ext.h>
