# Writes the source tarball: the tracked files of the commit checked out,
# compressed without a name or time stamp of gzip's own.
#   cmake -DSOURCE_DIR=... -DNAME=orvantide-1.0.0 -DOUTPUT=....tar.gz -P dist.cmake
find_package(Git QUIET)
if(NOT GIT_FOUND)
    message(FATAL_ERROR "make dist needs git (the Debian package git)")
endif()
set(git ${GIT_EXECUTABLE} -c safe.directory=* -C ${SOURCE_DIR})
execute_process(COMMAND ${git} rev-parse --show-toplevel OUTPUT_VARIABLE top
                RESULT_VARIABLE failed ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT failed)
    file(REAL_PATH "${top}" top)
    file(REAL_PATH "${SOURCE_DIR}" source)
endif()
if(failed OR NOT top STREQUAL source)
    message(FATAL_ERROR "make dist packs the commit checked out, and ${SOURCE_DIR} is not a git checkout")
endif()
execute_process(COMMAND ${git} archive --format=tar --prefix=${NAME}/ HEAD
                COMMAND gzip -9n OUTPUT_FILE ${OUTPUT} RESULTS_VARIABLE results)
if(NOT results STREQUAL "0;0")
    file(REMOVE ${OUTPUT})
    message(FATAL_ERROR "make dist: git archive failed")
endif()
message(STATUS "built ${OUTPUT}")
