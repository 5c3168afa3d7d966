# Compiler flags, and what keeps builds quick: ccache, mold and one precompiled header.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

option(TENRING_WERROR "Treat warnings as errors" OFF)
option(TENRING_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # g++ 12 reports false overlaps and unset values inside the standard library once it inlines it.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()
if(NOT CMAKE_CROSSCOMPILING)
    add_compile_options(-g1)
endif()
if(TENRING_WERROR)
    add_compile_options(-Werror)
endif()
if(TENRING_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=mold)
endif()

# Gives TARGET an optimisation level and the precompiled header. The engine does the heavy work and
# gets -O2; game logic and tests gain more from compiling quickly.
function(tenring_compile target level)
    if(TENRING_SANITIZE AND level STREQUAL -O2)
        set(level -O1)
    elseif(TENRING_SANITIZE)
        set(level -O0)
    endif()
    target_compile_options(${target} PRIVATE ${level})
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cmath> <deque> <filesystem> <functional> <map> <memory> <optional> <set> <string>
        <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/matrix_transform.hpp>
        <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()
