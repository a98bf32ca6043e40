# The feasts as a library for other programs: header-only, as constexpr
# needs, and used as <orvantide/feasts.hpp> through the target
# Orvantide::feasts, from a source tree (add_subdirectory, FetchContent) or
# an installed package (find_package(Orvantide), pkg-config orvantide).
# Its headers lie in include/orvantide/ as they are installed, each naming
# the others relative to itself; the programs use the same target.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

add_library(orvantide_feasts INTERFACE)
add_library(Orvantide::feasts ALIAS orvantide_feasts)
set_target_properties(orvantide_feasts PROPERTIES EXPORT_NAME feasts)
target_include_directories(orvantide_feasts INTERFACE $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
                                                      $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
target_compile_features(orvantide_feasts INTERFACE cxx_std_20)

if(NOT ORVANTIDE_INSTALL)
    return()
endif()
# Installed as the component "library": the headers, in the layout they lie
# in here; the CMake package and the pkg-config file, both independent of
# the architecture.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/orvantide DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
        COMPONENT library FILES_MATCHING PATTERN "*.hpp")
install(TARGETS orvantide_feasts EXPORT OrvantideTargets COMPONENT library)
set(orvantide_package ${CMAKE_INSTALL_DATADIR}/cmake/Orvantide)
install(EXPORT OrvantideTargets NAMESPACE Orvantide:: DESTINATION ${orvantide_package}
        COMPONENT library)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/OrvantideConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/OrvantideConfig.cmake
                              INSTALL_DESTINATION ${orvantide_package})
# Any release of the same major version will do.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/OrvantideConfigVersion.cmake
                                 VERSION ${ORVANTIDE_NUMERIC_VERSION}
                                 COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
install(FILES ${PROJECT_BINARY_DIR}/OrvantideConfig.cmake
              ${PROJECT_BINARY_DIR}/OrvantideConfigVersion.cmake
        DESTINATION ${orvantide_package} COMPONENT library)
configure_file(${PROJECT_SOURCE_DIR}/cmake/orvantide.pc.in ${PROJECT_BINARY_DIR}/orvantide.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/orvantide.pc
        DESTINATION ${CMAKE_INSTALL_DATADIR}/pkgconfig COMPONENT library)
