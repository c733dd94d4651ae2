# The Debian package: `cpack -G DEB` in a build tree configured with -DCMAKE_INSTALL_PREFIX=/usr (scripts/package.sh
# does both). The package installs into /usr; its dependencies are computed by dpkg-shlibdeps from the libraries
# the executable links (Qt, libhangul, libxdo, …), plus what no library link shows: the fonts for Hangul,
# Japanese and phonetic symbols, and Qt's Japanese translation of the standard dialogs.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnix)
set(CPACK_PACKAGE_VENDOR Quillmoor)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${VARNIX_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VARNIX_WEB_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The speech libraries are opened at run time, so the package names them itself.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libespeak-ng1, libpcaudio0, fonts-nanum, fonts-noto-cjk, fonts-sil-charis | fonts-noto-core, fonts-symbola, qt6-translations-l10n")
# The guide and sound files open with the desktop's default application.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Korean input assistant for Japanese-speaking learners
Varnix sits beside the application you write in and helps Japanese-speaking
learners of Korean to type what an ordinary keyboard cannot: Hangul without a
Korean keyboard (the Sorel method, or two-set typing with an on-screen
keyboard) and the symbols of the phonetic alphabet through trigger keys. It
keeps vocabulary in word books, converts kanji to Hanja and Hanja to Hangul,
and sends the text to the other application through the clipboard, pasting it
there automatically. Its user interface is Japanese.")

# The executable looks for the installation's data where the build tree was told it lies; a package built from a
# tree configured for another prefix would look in the wrong place. The package test builds one all the same,
# for what it checks does not depend on that place.
set(CPACK_VARNIX_PROGRAMS_DIR "${VARNIX_PROGRAMS_DIR}")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/VarnixPackageCheck.cmake")

include(CPack)
