# Turns each file of recipes in content/sounds into WAV files in assets/sounds.
file(GLOB recipe_files CONFIGURE_DEPENDS "${CONTENT_SOURCE}/sounds/*.yaml")
foreach(recipes IN LISTS recipe_files)
    get_filename_component(name "${recipes}" NAME_WE)
    set(stamp "${CMAKE_BINARY_DIR}/sounds-${name}.stamp")
    add_custom_command(
        OUTPUT "${stamp}"
        COMMAND build-sounds "${recipes}" "${GENERATED_ASSETS}/sounds"
        COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
        DEPENDS build-sounds "${recipes}"
        COMMENT "Synthesizing sounds/${name}.yaml")
    list(APPEND CONTENT_OUTPUTS "${stamp}")
endforeach()
