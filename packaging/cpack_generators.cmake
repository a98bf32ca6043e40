# Read by CPack for each generator: only the binary package installs under
# /usr; a source package keeps the tree's own layout.
if(CPACK_GENERATOR STREQUAL "DEB")
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    # A cross-built package depends on the C library from the newest symbol
    # version its programs need, as dpkg-shlibdeps would say natively.
    if(CPACK_ORVANTIDE_PROGRAMS)
        set(versions "")
        foreach(program IN LISTS CPACK_ORVANTIDE_PROGRAMS)
            execute_process(COMMAND ${CPACK_ORVANTIDE_OBJDUMP} -T ${program}
                            OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
            string(REGEX MATCHALL "GLIBC_[0-9]+(\\.[0-9]+)+" needed "${symbols}")
            if(failed OR NOT needed)
                message(FATAL_ERROR "cannot read the C library versions that ${program} needs")
            endif()
            list(APPEND versions ${needed})
        endforeach()
        set(newest 0)
        foreach(version IN LISTS versions)
            string(REPLACE "GLIBC_" "" version ${version})
            if(version VERSION_GREATER newest)
                set(newest ${version})
            endif()
        endforeach()
        set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= ${newest})")
    endif()
endif()

# Every file in a package carries the build's one time stamp.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_ORVANTIDE_SOURCE_DATE_EPOCH})
