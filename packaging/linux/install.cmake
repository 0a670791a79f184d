# Installs the program where a freedesktop system looks for each part
# (GNUInstallDirs): the executable, its desktop entry and AppStream metadata, the
# icon in every size of the hicolor theme, and the licences beside a Debian
# changelog and copyright file, which Debian requires of every package.
include(GNUInstallDirs)
set(_linux ${PROJECT_SOURCE_DIR}/packaging/linux)
set(_out ${CMAKE_CURRENT_BINARY_DIR}/linux)
set(_docdir ${CMAKE_INSTALL_DATADIR}/doc/${TAVIMORA_PACKAGE_NAME})

# The Debian changelog wants an RFC 2822 date; the identity holds an ISO one.
# Weekday by Sakamoto's method, so no tool outside CMake is needed.
string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" _ok "${TAVIMORA_RELEASE_DATE}")
if(NOT _ok)
  message(FATAL_ERROR "TAVIMORA_RELEASE_DATE must be YYYY-MM-DD, not '${TAVIMORA_RELEASE_DATE}'")
endif()
math(EXPR _y "${CMAKE_MATCH_1}")
math(EXPR _m "1${CMAKE_MATCH_2} - 100")
math(EXPR _d "1${CMAKE_MATCH_3} - 100")
set(_month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
set(_month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(_day_names Sun Mon Tue Wed Thu Fri Sat)
math(EXPR _i "${_m} - 1")
list(GET _month_offsets ${_i} _t)
list(GET _month_names ${_i} _month)
set(_yy ${_y})
if(_m LESS 3)
  math(EXPR _yy "${_y} - 1")
endif()
math(EXPR _dow "(${_yy} + ${_yy} / 4 - ${_yy} / 100 + ${_yy} / 400 + ${_t} + ${_d}) % 7")
list(GET _day_names ${_dow} _weekday)
set(TAVIMORA_RELEASE_DATE_RFC2822 "${_weekday}, ${CMAKE_MATCH_3} ${_month} ${_y} 00:00:00 +0000")

configure_file(${_linux}/tavimora.desktop.in ${_out}/${TAVIMORA_APP_ID}.desktop @ONLY)
configure_file(${_linux}/tavimora.metainfo.xml.in ${_out}/${TAVIMORA_APP_ID}.metainfo.xml @ONLY)
configure_file(${_linux}/copyright.in ${_out}/copyright @ONLY)
configure_file(${_linux}/changelog.in ${_out}/changelog @ONLY)

# Debian wants the changelog compressed at the highest level and without a time
# stamp, so that two builds of one version give the same bytes.
find_program(TAVIMORA_GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT ${_out}/changelog.gz
  COMMAND ${TAVIMORA_GZIP} -9nkf ${_out}/changelog
  DEPENDS ${_out}/changelog
  VERBATIM)

# Each size drawn from the artwork itself: a 16 px icon scaled down from 256 px
# is a grey smudge. make_icon needs a QGuiApplication, and a build machine may
# have no display.
set(_icon ${PROJECT_SOURCE_DIR}/assets/images/icon.svg)
set(_pngs)
foreach(_size 16 22 24 32 48 64 128 256)
  set(_png ${_out}/icons/${_size}x${_size}/${TAVIMORA_APP_ID}.png)
  add_custom_command(
    OUTPUT ${_png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_out}/icons/${_size}x${_size}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:make_icon> ${_icon} ${_png} ${_size}
    DEPENDS make_icon ${_icon}
    VERBATIM)
  list(APPEND _pngs ${_png})
  install(FILES ${_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps)
endforeach()
add_custom_target(tavimora_install_files ALL DEPENDS ${_pngs} ${_out}/changelog.gz)

install(TARGETS tavimora-typing-tutor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${_out}/${TAVIMORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_out}/${TAVIMORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_icon}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${TAVIMORA_APP_ID}.svg)
install(FILES
  ${PROJECT_SOURCE_DIR}/LICENSE
  ${PROJECT_SOURCE_DIR}/assets/fonts/OFL.txt
  ${_out}/copyright
  ${_out}/changelog.gz
  DESTINATION ${_docdir})
