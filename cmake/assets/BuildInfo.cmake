# Asks git about the working copy at every build. Nothing is compiled from the answer, so it never causes a rebuild.
add_custom_target(build-info
    COMMAND "${CMAKE_COMMAND}" "-DSOURCE=${PROJECT_SOURCE_DIR}" "-DOUTPUT=${GENERATED_ASSETS}/buildinfo"
            "-DVERSION=${PROJECT_VERSION}" "-DPLATFORM=${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}"
            -P "${PROJECT_SOURCE_DIR}/cmake/WriteBuildInfo.cmake"
    BYPRODUCTS "${GENERATED_ASSETS}/buildinfo"
    COMMENT "Checking the build information"
    VERBATIM)
list(APPEND CONTENT_OUTPUTS "${GENERATED_ASSETS}/buildinfo")
