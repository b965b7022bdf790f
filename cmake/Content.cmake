# The `game-content` target puts two folders beside the executables: "content", a copy of the authored files, and "assets",
# which the art and sound steps generate. Each step adds its outputs to CONTENT_OUTPUTS.
set(CONTENT_SOURCE "${PROJECT_SOURCE_DIR}/content")
set(GENERATED_ASSETS "${CMAKE_BINARY_DIR}/assets")
file(MAKE_DIRECTORY "${GENERATED_ASSETS}")

file(GLOB_RECURSE authored CONFIGURE_DEPENDS "${CONTENT_SOURCE}/*")
# The list is an input of its own, so that removing a file also renews the copy.
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/content.list" CONTENT "${authored}")
add_custom_command(
    OUTPUT "${CMAKE_BINARY_DIR}/content.stamp"
    COMMAND "${CMAKE_COMMAND}" -E rm -rf content
    COMMAND "${CMAKE_COMMAND}" -E copy_directory "${CONTENT_SOURCE}" content
    COMMAND "${CMAKE_COMMAND}" -E touch content.stamp
    DEPENDS ${authored} "${CMAKE_BINARY_DIR}/content.list"
    COMMENT "Copying the content")
set(CONTENT_OUTPUTS "${CMAKE_BINARY_DIR}/content.stamp")

file(GLOB steps CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/assets/*.cmake")
foreach(step IN LISTS steps)
    include("${step}")
endforeach()

add_custom_target(game-content ALL DEPENDS ${CONTENT_OUTPUTS})
