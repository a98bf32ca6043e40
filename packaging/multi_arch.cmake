# Run by CPack once the packages are built: gives each package named in
# CPACK_ORVANTIDE_MULTI_ARCH_FOREIGN the control field "Multi-Arch: foreign",
# which CPack cannot write, by unpacking and packing it again with dpkg-deb.
# The files, their order and times and the package's name stay the same.
find_program(DPKG_DEB dpkg-deb REQUIRED)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    get_filename_component(name "${package}" NAME)
    foreach(foreign IN LISTS CPACK_ORVANTIDE_MULTI_ARCH_FOREIGN)
        if(name MATCHES "^${foreign}_")
            set(tree "${package}.tree")
            file(REMOVE_RECURSE "${tree}")
            execute_process(COMMAND ${DPKG_DEB} -R "${package}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)
            file(READ "${tree}/DEBIAN/control" control)
            string(REPLACE "\nDescription:" "\nMulti-Arch: foreign\nDescription:" control "${control}")
            file(WRITE "${tree}/DEBIAN/control" "${control}")
            execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${CPACK_ORVANTIDE_SOURCE_DATE_EPOCH}
                                    ${DPKG_DEB} --root-owner-group -Zgzip -z9 --build "${tree}" "${package}"
                            OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
            file(REMOVE_RECURSE "${tree}")
        endif()
    endforeach()
endforeach()
