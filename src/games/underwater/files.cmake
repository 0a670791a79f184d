# The underwater sea animal game.
# The QML type registration includes C++ headers by file name alone.
include_directories(${CMAKE_CURRENT_LIST_DIR})
list(APPEND GAME_SOURCES underwater/underwater_game.h underwater/underwater_game.cpp)
set(underwater_qml
  underwater/UnderwaterGameScreen.qml
  underwater/SeaMenuPanel.qml
  underwater/SeaArena.qml
  underwater/SeaAnimalSprite.qml
  underwater/SeaStatusStrip.qml
  underwater/UnderwaterPalette.qml
  underwater/SeaPictures.js
)
set_source_files_properties(underwater/UnderwaterPalette.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
# Games' QML files sit at the top of the module: qrc:/Tavimora/Games/<name>.qml.
foreach(f IN LISTS underwater_qml)
  get_filename_component(alias ${f} NAME)
  set_source_files_properties(${f} PROPERTIES QT_RESOURCE_ALIAS ${alias})
endforeach()
list(APPEND GAME_QML_FILES ${underwater_qml})
# The game reads the dictionary compiled into the program; the games library
# only exists once every game's list has been read.
cmake_language(DEFER CALL target_link_libraries tavimora_games PUBLIC tavimora_assets_data)
