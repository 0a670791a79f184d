list(APPEND GAME_SOURCES
  dictionary/dictionary_game.h dictionary/dictionary_game.cpp)

# The screen is opened by URL at the module's root
# (qrc:/Tavimora/Games/DictionaryGameScreen.qml), so every file here is aliased
# to its bare name; the Dict prefix keeps the names apart from other games'.
set(dictionary_game_qml
  DictionaryGameScreen DictGameMenuPanel DictGameDifficultyPicker DictGamePlayPanel DictGameStatusPanel
  DictGameStatusFigure DictGameWordCard DictGameStreakBadge DictGameResultPanel
  DictGameButton DictGameIcon DictGameMenuCard DictGameStatCard DictGameWordCells DictGamePalette)
set_source_files_properties(dictionary/DictGamePalette.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
foreach(qml IN LISTS dictionary_game_qml)
  set_source_files_properties(dictionary/${qml}.qml PROPERTIES QT_RESOURCE_ALIAS ${qml}.qml)
  list(APPEND GAME_QML_FILES dictionary/${qml}.qml)
endforeach()

# The games library is only defined once every game's list has been read, so
# what it needs from this folder is added when src/games/CMakeLists.txt is done:
# - the generated QML type registrations include the header by its bare name;
# - the game reads the dictionary compiled into the program.
# (A deferred call reads its variables when it runs, hence the folder's own name.)
set(dictionary_game_dir ${CMAKE_CURRENT_LIST_DIR})
cmake_language(DEFER CALL target_include_directories tavimora_games PRIVATE ${dictionary_game_dir})
cmake_language(DEFER CALL target_link_libraries tavimora_games PUBLIC tavimora_assets_data)
