# Read by CPack for each generator: only the binary package installs under
# /usr; a source package keeps the tree's own layout.
if(CPACK_GENERATOR STREQUAL "DEB")
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
endif()
