# Puts the finished game into the build folder's Tenring/: the program with the assets that it loads.

set(package ${CMAKE_BINARY_DIR}/Tenring)
set_target_properties(tenring PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${package})

if(EMSCRIPTEN)
    set(packaged_assets ${CMAKE_BINARY_DIR}/assets)
else()
    set(packaged_assets ${package}/assets)
endif()

set(left_out "")
if(NOT has_path_finder)
    set(left_out episode)
endif()
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS assets/* ${built_assets_folder}/*)
add_custom_command(OUTPUT assets.stamp
    COMMAND ${CMAKE_SOURCE_DIR}/tools/ports/copy_assets.sh ${packaged_assets} ${built_assets_folder} ${left_out}
    COMMAND ${CMAKE_COMMAND} -E touch assets.stamp
    DEPENDS ${asset_files}
    COMMENT "Packaging the assets" VERBATIM)
add_custom_target(packaged_assets DEPENDS assets.stamp)
add_dependencies(tenring packaged_assets)

if(EMSCRIPTEN)
    target_link_options(tenring PRIVATE -O1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1
        -sINITIAL_MEMORY=128MB -sENVIRONMENT=web -sEXPORTED_RUNTIME_METHODS=FS,IDBFS -lidbfs.js
        # What the JavaScript inside SDL calls.
        -sEXPORTED_FUNCTIONS=_main,_malloc,_free "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/sdl_needs.txt"
        "SHELL:--preload-file ${packaged_assets}@/assets")
    set_property(TARGET tenring APPEND PROPERTY LINK_DEPENDS ${CMAKE_BINARY_DIR}/assets.stamp)
    foreach(file index.html page.js)
        configure_file(tools/ports/page/${file} ${package}/${file} COPYONLY)
    endforeach()
else()
    target_link_options(tenring PRIVATE -mwindows)
    # Playtest is not shipped, but finds the assets beside itself as the game does.
    file(CREATE_LINK Tenring/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
endif()
