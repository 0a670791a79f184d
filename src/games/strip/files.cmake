# The game keyboard strip, shared by the bird and underwater games.
# The QML type registration includes C++ headers by file name alone.
include_directories(${CMAKE_CURRENT_LIST_DIR})
list(APPEND GAME_SOURCES strip/game_keyboard_strip.h strip/game_keyboard_strip.cpp)
set(strip_qml strip/GameKeyboardStrip.qml strip/GameKeyboardStripKey.qml)
# Games' QML files sit at the top of the module: qrc:/Tavimora/Games/<name>.qml.
foreach(f IN LISTS strip_qml)
  get_filename_component(alias ${f} NAME)
  set_source_files_properties(${f} PROPERTIES QT_RESOURCE_ALIAS ${alias})
endforeach()
list(APPEND GAME_QML_FILES ${strip_qml})
