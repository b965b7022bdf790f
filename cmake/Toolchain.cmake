if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR
        "Cindersuit needs Clang 19; use a preset, such as `cmake --preset release`. GCC 12 frees a temporary twice when "
        "a lambda, an aggregate or a conditional expression appears inside co_await, and cannot compile a braced list there.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # These two settings let ccache see through the precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros "${CCACHE}")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# Without -ffp-contract=off, x86-64 and ARM64 round a * b + c differently, and a run would not score the same on both.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers)
# Clang 19 reports a deprecation inside libstdc++ 12's own std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_link_options(-fuse-ld=lld)

if(CINDERSUIT_DEVELOPMENT)
    add_compile_definitions(CINDERSUIT_DEVELOPMENT)
endif()
if(CINDERSUIT_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()
if(CINDERSUIT_SANITIZERS)
    add_compile_options(-fsanitize=${CINDERSUIT_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${CINDERSUIT_SANITIZERS})
endif()
if(CINDERSUIT_FUZZING)
    add_compile_options(-fsanitize=fuzzer-no-link)
    add_link_options(-fsanitize=fuzzer-no-link)
endif()

# Sets `variable` to every source file under the given folders, so that a new file needs no line here.
function(sources_under variable)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

function(precompile_common_headers target)
    target_precompile_headers(${target} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/Precompiled.h" ${ARGN})
endfunction()
