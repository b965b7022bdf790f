# A script: writes the JSON record of the working copy SOURCE to OUTPUT, with the given VERSION and PLATFORM.
cmake_minimum_required(VERSION 3.25)

# The answer is empty without git or a repository. Naming the folder keeps git from finding one further up.
function(ask_git variable)
    execute_process(COMMAND git --no-optional-locks "--git-dir=${SOURCE}/.git" ${ARGN} WORKING_DIRECTORY "${SOURCE}"
                    OUTPUT_VARIABLE answer OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    string(REPLACE "\"" "\\\"" answer "${answer}")
    set(${variable} "${answer}" PARENT_SCOPE)
endfunction()

ask_git(branch branch --show-current)
ask_git(commit rev-parse --verify HEAD)
ask_git(build_number rev-list --count HEAD)
ask_git(status status --porcelain)

string(REGEX REPLACE "[^\n]+\n?" "x" one_for_each_file "${status}")
string(LENGTH "${one_for_each_file}" changed)
set(dirty "clean")
if(changed GREATER 0)
    set(dirty "dirty")
endif()

string(CONCAT facts
    "{\"version\":\"${VERSION}\",\"branch\":\"${branch}\",\"commit\":\"${commit}\",\"target\":\"${PLATFORM}\","
    "\"buildNumber\":\"${build_number}\",\"dirty\":\"${dirty}\",\"changed\":${changed},")

# A later date alone is no reason to touch the file.
set(previous "")
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" previous)
endif()
string(FIND "${previous}" "${facts}" place)
if(NOT place EQUAL 0)
    string(TIMESTAMP now "%Y-%m-%d %H:%M" UTC)
    file(WRITE "${OUTPUT}" "${facts}\"dateUTC\":\"${now}\"}\n")
endif()
