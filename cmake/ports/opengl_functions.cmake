# Windows hands out OpenGL's functions at run time. This writes opengl_functions.h, which declares each function of
# the OpenGL ES 3 header as a pointer of the same name, and lists them for loading.

file(COPY /usr/include/GLES2 /usr/include/GLES3 /usr/include/KHR DESTINATION ${made})
file(READ /usr/include/GLES3/gl3.h header)
string(REGEX MATCHALL "GL_APIENTRY gl[A-Za-z0-9_]+" functions "${header}")
list(TRANSFORM functions REPLACE "GL_APIENTRY " "")

foreach(function IN LISTS functions)
    string(TOUPPER ${function} type)
    string(APPEND pointers "inline PFN${type}PROC ${function};\n")
    string(APPEND visits "    visit(${function}, \"${function}\");\n")
endforeach()

file(CONFIGURE OUTPUT ${made}/opengl_functions.h CONTENT [[
#pragma once

#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl3.h>

@pointers@
template <class Visit>
void forEachOpenGlFunction(Visit visit) {
@visits@}
]])
include_directories(SYSTEM ${made})
