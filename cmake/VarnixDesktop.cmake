# What makes Varnix a desktop application besides the executable and its data: the menu entry, the icon in the
# sizes of the hicolor theme, the AppStream description for software centres, the manual page and the package's
# documents. All go through `cmake --install`; the Debian package (cmake/VarnixPackage.cmake) takes them from there.

# The project has no home on the web yet: these name the reserved example domain until it has one.
set(VARNIX_WEB_URL "https://quillmoor.example/varnix/" CACHE STRING
    "Web address of Varnix (AppStream homepage; the guide and its screenshots are published below it)")
set(VARNIX_APPSTREAM_ID "example.quillmoor.varnix")
set(VARNIX_PACKAGE_MAINTAINER "Varnix maintainers <varnix@quillmoor.example>" CACHE STRING
    "Maintainer named in the Debian package")
# The date of this version, for the AppStream release entry and the package's change log.
set(VARNIX_RELEASE_DATE "2026-12-12")
set(VARNIX_RELEASE_DATE_RFC "Sat, 12 Dec 2026 00:00:00 +0000")
set(VARNIX_ICON_SIZES 16 22 24 32 48 64 128 256)

set(desk_out "${PROJECT_BINARY_DIR}/desktop")
configure_file(data/varnix.metainfo.xml.in "${desk_out}/${VARNIX_APPSTREAM_ID}.metainfo.xml" @ONLY)
configure_file(data/debian/changelog.in "${desk_out}/changelog" @ONLY)

# Manual page and change log compressed as Debian wants them: best compression, no name or time stamp inside.
foreach(pair "data/man/varnix.1|varnix.1.gz" "${desk_out}/changelog|changelog.gz")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 target)
  if(NOT IS_ABSOLUTE "${source}")
    set(source "${PROJECT_SOURCE_DIR}/${source}")
  endif()
  set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
  execute_process(COMMAND gzip -9 -n -c "${source}" OUTPUT_FILE "${desk_out}/${target}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

install(FILES data/varnix.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${desk_out}/${VARNIX_APPSTREAM_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES data/varnix.svg DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
foreach(size ${VARNIX_ICON_SIZES})
  install(FILES "data/icons/${size}x${size}/varnix.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
install(FILES "${desk_out}/varnix.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES data/debian/copyright "${desk_out}/changelog.gz" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/varnix")
