# Turns the sources under assets/ into what the game loads, under the same paths in the build folder's assets/:
# SVG drawings become PNG pictures and sound recipes become WAV clips. See docs/assets.md.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(SOX sox REQUIRED)

set(asset_sources ${CMAKE_SOURCE_DIR}/assets)
set(asset_outputs ${CMAKE_BINARY_DIR}/assets)
set(make_sound ${CMAKE_SOURCE_DIR}/tools/make_sound.sh)
set(built_assets)

# Sets `output` to where SOURCE goes once it has the given ENDING, and adds that to `built_assets`.
macro(plan_asset source ending)
    set(output ${asset_outputs}/${source})
    cmake_path(REPLACE_EXTENSION output LAST_ONLY ${ending})
    cmake_path(GET output PARENT_PATH folder)
    file(MAKE_DIRECTORY ${folder})
    list(APPEND built_assets ${output})
endmacro()

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${asset_sources} ${asset_sources}/*.svg)
foreach(drawing IN LISTS drawings)
    plan_asset(${drawing} .png)
    add_custom_command(OUTPUT ${output}
        COMMAND ${RSVG_CONVERT} --output ${output} ${asset_sources}/${drawing}
        DEPENDS ${asset_sources}/${drawing}
        COMMENT "Drawing ${drawing}" VERBATIM)
endforeach()

file(GLOB_RECURSE recipes CONFIGURE_DEPENDS RELATIVE ${asset_sources} ${asset_sources}/*.sound)
foreach(recipe IN LISTS recipes)
    plan_asset(${recipe} .wav)
    add_custom_command(OUTPUT ${output}
        COMMAND bash ${make_sound} ${asset_sources}/${recipe} ${output} ${output}.d
        DEPENDS ${asset_sources}/${recipe} ${make_sound}
        DEPFILE ${output}.d
        COMMENT "Mixing ${recipe}" VERBATIM)
endforeach()

# The typeface comes from the system's Roboto package.
foreach(weight Regular Bold)
    find_file(ROBOTO_${weight} Roboto-${weight}.ttf PATHS /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF REQUIRED)
    string(TOLOWER ${weight} name)
    configure_file(${ROBOTO_${weight}} ${asset_outputs}/fonts/${name}.ttf COPYONLY)
endforeach()

# What was built from a source that is gone must go too, or a scene could still load it here and nowhere else.
file(GLOB_RECURSE leftovers ${asset_outputs}/*.png ${asset_outputs}/*.wav)
list(REMOVE_ITEM leftovers ${built_assets} "")
if(leftovers)
    file(REMOVE ${leftovers})
endif()

add_custom_target(assets ALL DEPENDS ${built_assets})
