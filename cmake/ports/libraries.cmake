# The libraries of the browser and Windows builds, compiled from what tools/ports/fetch_sources.sh unpacked. Their own
# build scripts are not used: SDL's alone takes minutes to configure for the browser.

set(TENRING_LIBRARY_SOURCES "" CACHE PATH "Where the libraries' sources lie")
set(made ${CMAKE_BINARY_DIR}/made)

# add_port_library(NAME FOLDER SOURCES pattern... INCLUDES folder... [DEFINES ...] [OWN_DEFINES ...])
function(add_port_library name folder)
    cmake_parse_arguments(given "" "" "SOURCES;INCLUDES;DEFINES;OWN_DEFINES" ${ARGN})
    list(TRANSFORM given_SOURCES PREPEND ${TENRING_LIBRARY_SOURCES}/${folder}/ REGEX "^[^/]")
    list(TRANSFORM given_INCLUDES PREPEND ${TENRING_LIBRARY_SOURCES}/${folder}/ REGEX "^[^/]")
    file(GLOB sources ${given_SOURCES})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} SYSTEM PUBLIC ${given_INCLUDES})
    target_compile_definitions(${name} PUBLIC ${given_DEFINES} PRIVATE ${given_OWN_DEFINES})
    target_compile_options(${name} PRIVATE -O2 -w)
endfunction()

add_port_library(fmt fmtlib SOURCES src/format.cc INCLUDES include ${TENRING_LIBRARY_SOURCES}/glm)
add_port_library(yaml yaml-cpp SOURCES src/*.cpp INCLUDES include DEFINES YAML_CPP_STATIC_DEFINE)
add_port_library(bullet bullet SOURCES src/bt*All.cpp INCLUDES src DEFINES BT_USE_DOUBLE_PRECISION)

# The Vorbis decoder is one file; Debian's package makes its header out of it as this does.
file(CONFIGURE OUTPUT ${made}/stb.c CONTENT "#include <stb_image.h>\n#include <stb_image_write.h>\n#include <stb_vorbis.c>\n")
file(CONFIGURE OUTPUT ${made}/stb/stb_vorbis.h CONTENT "#define STB_VORBIS_HEADER_ONLY\n#include <stb_vorbis.c>\n")
add_port_library(stb libstb SOURCES ${made}/stb.c INCLUDES . ${made}/stb
    OWN_DEFINES STB_IMAGE_IMPLEMENTATION STB_IMAGE_WRITE_IMPLEMENTATION STBI_ONLY_PNG)

file(CONFIGURE OUTPUT ${made}/font_modules.h CONTENT [[
FT_USE_MODULE(FT_Module_Class, autofit_module_class)
FT_USE_MODULE(FT_Driver_ClassRec, tt_driver_class)
FT_USE_MODULE(FT_Module_Class, psnames_module_class)
FT_USE_MODULE(FT_Module_Class, sfnt_module_class)
FT_USE_MODULE(FT_Renderer_Class, ft_smooth_renderer_class)
]])
add_port_library(freetype freetype INCLUDES include ${made}
    SOURCES src/base/ftbase.c src/base/ftbitmap.c src/base/ftdebug.c src/base/ftinit.c src/base/ftmm.c
            src/base/ftsystem.c src/autofit/autofit.c src/truetype/truetype.c src/psnames/psnames.c src/sfnt/sfnt.c
            src/smooth/smooth.c src/gzip/ftgzip.c
    OWN_DEFINES FT2_BUILD_LIBRARY "FT_CONFIG_MODULES_H=<font_modules.h>")

set(sdl_folders . atomic audio audio/disk audio/dummy cpuinfo dynapi events file haptic joystick libm locale misc power
    render render/* sensor sensor/dummy stdlib thread timer video video/dummy video/yuv2rgb)
if(EMSCRIPTEN)
    set(host browser)
    list(APPEND sdl_folders */emscripten hidapi loadso/dlopen thread/generic timer/unix)
    include_directories(SYSTEM src/engine/platform/browser/compat)
else()
    set(host windows)
    list(APPEND sdl_folders audio/directsound audio/wasapi audio/winmm hidapi haptic/dummy joystick/dummy)
    foreach(folder core filesystem loadso locale misc power thread timer video)
        list(APPEND sdl_folders ${folder}/windows)
    endforeach()
endif()
list(TRANSFORM sdl_folders REPLACE "(.+)" "src/\\1/*.c" OUTPUT_VARIABLE sdl_sources)
if(WIN32)
    list(APPEND sdl_sources src/thread/generic/SDL_syscond.c)
endif()
add_port_library(sdl libsdl2 SOURCES ${sdl_sources} INCLUDES include DEFINES SDL_MAIN_HANDLED)

set(common_libraries fmt)
set(wrapped_libraries yaml bullet stb freetype sdl)

if(WIN32)
    target_include_directories(sdl PRIVATE ${TENRING_LIBRARY_SOURCES}/libsdl2/src/video/khronos)
    # SDL's settings, less the game pads and 2D drawing that the game has no use for and that need newer headers.
    file(READ ${TENRING_LIBRARY_SOURCES}/libsdl2/include/SDL_config_windows.h settings)
    string(REGEX REPLACE "#define SDL_(JOYSTICK|HAPTIC|SENSOR|VIDEO_RENDER)_[^\n]*" "" settings "${settings}")
    foreach(part JOYSTICK HAPTIC SENSOR HIDAPI)
        string(APPEND settings "#define SDL_${part}_DISABLED 1\n")
    endforeach()
    file(CONFIGURE OUTPUT ${made}/sdl_settings.h CONTENT "${settings}" @ONLY)
    target_compile_options(sdl PRIVATE -include ${made}/sdl_settings.h)
    target_link_libraries(sdl PUBLIC winmm imm32 version setupapi)
    include(${CMAKE_CURRENT_LIST_DIR}/opengl_functions.cmake)
endif()

set(has_path_finder FALSE)
if(EXISTS ${TENRING_LIBRARY_SOURCES}/recastnavigation)
    set(has_path_finder TRUE)
    file(GLOB headers ${TENRING_LIBRARY_SOURCES}/recastnavigation/Recast/Include/*.h
        ${TENRING_LIBRARY_SOURCES}/recastnavigation/Detour/Include/*.h)
    file(COPY ${headers} DESTINATION ${made}/recastnavigation)
    add_port_library(recast recastnavigation SOURCES Recast/Source/*.cpp Detour/Source/*.cpp
        INCLUDES ${made} ${made}/recastnavigation)
    list(APPEND wrapped_libraries recast)
else()
    list(TRANSFORM engine_sources REPLACE "navigation/nav_mesh\\.cpp$" "platform/without/path_finder.cpp")
endif()
