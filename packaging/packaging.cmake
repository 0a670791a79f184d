# Platform files of the executable, all generated from the identity so that the
# names and the version are written in one place only.
set(_pkg ${PROJECT_SOURCE_DIR}/packaging)
string(REPLACE "." "," TAVIMORA_VERSION_COMMAS "${TAVIMORA_VERSION},0")

if(WIN32)
  set(TAVIMORA_ICO ${_pkg}/windows/tavimora.ico)
  set(TAVIMORA_MANIFEST ${_pkg}/windows/tavimora.manifest)
  configure_file(${_pkg}/windows/tavimora.rc.in ${CMAKE_CURRENT_BINARY_DIR}/tavimora.rc @ONLY)
  target_sources(tavimora-typing-tutor PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/tavimora.rc)
elseif(APPLE)
  configure_file(${_pkg}/macos/Info.plist.in ${CMAKE_CURRENT_BINARY_DIR}/Info.plist @ONLY)
  set_target_properties(tavimora-typing-tutor PROPERTIES
    MACOSX_BUNDLE_INFO_PLIST ${CMAKE_CURRENT_BINARY_DIR}/Info.plist)
elseif(UNIX)
  include(${_pkg}/linux/install.cmake)
endif()
