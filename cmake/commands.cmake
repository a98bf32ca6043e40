# orvantide_command(NAME SOURCE "SUMMARY" LIBRARY...): one program. It is
# built from SOURCE and the libraries for the platform being built,
# installed with its manual page doc/NAME.1.in, and added to the global
# property ORVANTIDE_PROGRAMS, from which the packages, the Windows zip, the
# tests and CI's checks take every program. On Windows it gets a version
# resource with SUMMARY, a manifest and a launcher under Wine, NAME-wine; for
# WASI a launcher, NAME-wasi.
include(GNUInstallDirs)
find_program(GZIP gzip REQUIRED)

# Compressed as Debian wants it: best compression, and no name or time stamp
# in the file.
function(orvantide_compressed source output)
    add_custom_command(OUTPUT ${output} COMMAND ${GZIP} -9nc ${source} > ${output}
                       DEPENDS ${source} VERBATIM)
endfunction()

if(CMAKE_SYSTEM_NAME STREQUAL "WASI")
    configure_file(${CMAKE_CURRENT_LIST_DIR}/../web/run_wasi.mjs ${CMAKE_BINARY_DIR}/run_wasi.mjs
                   COPYONLY)
endif()

function(orvantide_command target entry summary)
    add_executable(${target} ${entry})
    set_property(GLOBAL APPEND PROPERTY ORVANTIDE_PROGRAMS ${target})
    target_compile_definitions(${target} PRIVATE ORVANTIDE_VERSION="${ORVANTIDE_VERSION}"
                                                 ORVANTIDE_RELEASE_EPOCH=${ORVANTIDE_RELEASE_EPOCH}LL)
    if(WIN32)
        # Its version resource and application manifest.
        set(RC_NAME ${target})
        set(RC_DESCRIPTION "${summary}")
        set(RC_NUMBERS ${ORVANTIDE_RC_NUMBERS})
        set(RC_DOTTED ${ORVANTIDE_RC_DOTTED})
        set(RC_FLAGS ${ORVANTIDE_RC_FLAGS})
        set(RC_COPYRIGHT "${ORVANTIDE_COPYRIGHT_LINE}")
        set(RC_MANIFEST ${CMAKE_BINARY_DIR}/${target}.manifest)
        configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/program.manifest.in ${RC_MANIFEST} @ONLY)
        configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/program.rc.in
                       ${CMAKE_BINARY_DIR}/${target}.rc @ONLY)
        target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/${target}.rc)
        set_source_files_properties(${CMAKE_BINARY_DIR}/${target}.rc PROPERTIES
                                    OBJECT_DEPENDS ${RC_MANIFEST})
    endif()
    target_link_libraries(${target} PRIVATE ${ARGN} orvantide_platform)
    orvantide_program_target(${target})
    target_link_options(${target} PRIVATE ${ORVANTIDE_HARDENING_LINK})
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # The compiler's helpers (64-bit division on 32-bit ARM) and the C++
        # library's parts that reading a TOML file uses linked in, so that
        # the programs need nothing but the C library.
        target_link_options(${target} PRIVATE -static-libgcc -static-libstdc++)
    endif()
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_OBJCOPY)
        # The compilers' version notes are of no use in the installed program.
        add_custom_command(TARGET ${target} POST_BUILD
                           COMMAND ${CMAKE_OBJCOPY} --remove-section .comment
                                   $<TARGET_FILE:${target}>
                           VERBATIM)
    endif()
    if(CMAKE_SYSTEM_NAME STREQUAL "WASI")
        # No names or debug sections in the module that a page carries.
        target_link_options(${target} PRIVATE -Wl,--strip-all)
        set(PROGRAM ${target})
        configure_file(${CMAKE_SOURCE_DIR}/web/orvantide-wasi.in ${CMAKE_BINARY_DIR}/${target}-wasi
                       @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                              GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
    if(WIN32)
        # Its launcher under Wine, for running it on Linux as a native program.
        set(PROGRAM ${target})
        configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/wine-launcher.in
                       ${CMAKE_BINARY_DIR}/${target}-wine @ONLY
                       FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                        GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
        # Runs on a bare Windows: the C++ runtime linked in. Stripped, and
        # with no time stamp in the header, so that the same sources give the
        # same file.
        target_link_options(${target} PRIVATE -static -s -Wl,--no-insert-timestamp)
    endif()

    # Installed with its manual page, compressed: the component "programs".
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programs)
    set(page ${CMAKE_BINARY_DIR}/${target}.1)
    configure_file(${CMAKE_SOURCE_DIR}/doc/${target}.1.in ${page} @ONLY)
    orvantide_compressed(${page} ${page}.gz)
    add_custom_target(${target}_manual_page ALL DEPENDS ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT programs)
endfunction()
