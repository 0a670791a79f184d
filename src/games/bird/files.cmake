# The bird typing game.
# The QML type registration includes C++ headers by file name alone.
include_directories(${CMAKE_CURRENT_LIST_DIR})
list(APPEND GAME_SOURCES bird/bird_game.h bird/bird_game.cpp)
set(bird_qml
  bird/BirdGameScreen.qml
  bird/BirdMenuPanel.qml
  bird/BirdStatusStrip.qml
  bird/BirdArena.qml
  bird/BirdSprite.qml
  bird/BirdPalette.qml
  bird/BirdPictures.js
)
set_source_files_properties(bird/BirdPalette.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
# Games' QML files sit at the top of the module: qrc:/Tavimora/Games/<name>.qml.
foreach(f IN LISTS bird_qml)
  get_filename_component(alias ${f} NAME)
  set_source_files_properties(${f} PROPERTIES QT_RESOURCE_ALIAS ${alias})
endforeach()
list(APPEND GAME_QML_FILES ${bird_qml})
