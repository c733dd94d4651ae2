# Read by cpack before it packs: refuse a package whose executable would look for its data outside /usr/share.
if(NOT CPACK_VARNIX_PROGRAMS_DIR STREQUAL "${CPACK_PACKAGING_INSTALL_PREFIX}/share"
   AND NOT "$ENV{VARNIX_PACKAGE_ANY_DATA_DIR}")
  message(FATAL_ERROR
    "This build tree looks for the installation's data in ${CPACK_VARNIX_PROGRAMS_DIR}, but the package puts it in "
    "${CPACK_PACKAGING_INSTALL_PREFIX}/share. Configure with -DCMAKE_INSTALL_PREFIX=/usr (bash scripts/package.sh).")
endif()
