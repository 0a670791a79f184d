# The Debian package, built by CPack from the install rules (scripts/package.sh).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${TAVIMORA_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${TAVIMORA_VERSION})
set(CPACK_PACKAGE_VENDOR ${TAVIMORA_AUTHOR})
set(CPACK_PACKAGE_CONTACT ${TAVIMORA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${TAVIMORA_DESCRIPTION})
set(CPACK_PACKAGE_DESCRIPTION
  "An offline typing tutor for S'gaw Karen, written in the Myanmar block of
Unicode, for learners who type on an ordinary US keyboard. Each key is
turned into Karen text by a fixed layout, so no Karen keyboard needs to be
set up. Four levels of lessons, a practice with the words of an embedded
Karen to English dictionary and six timed typing games judge what is typed,
and an on-screen keyboard lights the next key.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
# Directories that CPack creates itself would otherwise take the umask of
# whoever builds the package.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Libraries the executable links come from dpkg-shlibdeps. The QML engine opens
# modules by path when a file imports them, so no tool sees those: these are the
# ones the screens import (QtQuick.Controls.Basic, Layouts, Shapes) and what they
# and QtQml pull in (Templates, WorkerScript). QtQuick, QtQml and QtQml.Models
# are built into Qt's own libraries, which dpkg-shlibdeps already lists. The
# progress store's SQLite driver is likewise a plugin Qt SQL opens by path.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-layouts, qml6-module-qtquick-shapes, qml6-module-qtqml-workerscript, libqt6sql6-sqlite")

include(CPack)
