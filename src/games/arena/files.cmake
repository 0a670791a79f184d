# The round the arena games (birds, sea animals) share.
# The QML type registration includes C++ headers by file name alone.
include_directories(${CMAKE_CURRENT_LIST_DIR})
list(APPEND GAME_SOURCES arena/arena_game.h arena/arena_game.cpp)
set_source_files_properties(arena/ArenaButton.qml PROPERTIES QT_RESOURCE_ALIAS ArenaButton.qml)
list(APPEND GAME_QML_FILES arena/ArenaButton.qml)
