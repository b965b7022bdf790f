# Drawings, icons and picture recipes become atlas pages and a list of sprites.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# All presets share the one download, and it outlives `ninja clean`.
set(icons "${PROJECT_SOURCE_DIR}/build/icons/icons.json")
file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS "${CONTENT_SOURCE}/*.svg" "${CONTENT_SOURCE}/*.yaml"
     "${CONTENT_SOURCE}/art/title-page.txt")
add_custom_command(
    OUTPUT "${GENERATED_ASSETS}/art/sprites.yaml"
    COMMAND "${PROJECT_SOURCE_DIR}/scripts/fetch-icons" "${icons}"
    COMMAND build-art "${CONTENT_SOURCE}" "${icons}" "${CMAKE_BINARY_DIR}/art-cache" "${GENERATED_ASSETS}/art"
    DEPENDS build-art ${art_sources} "${CMAKE_BINARY_DIR}/content.list"
    COMMENT "Building the art")
list(APPEND CONTENT_OUTPUTS "${GENERATED_ASSETS}/art/sprites.yaml")
