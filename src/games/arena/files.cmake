# The round the arena games (birds, sea animals) share.
# The QML type registration includes C++ headers by file name alone.
include_directories(${CMAKE_CURRENT_LIST_DIR})
list(APPEND GAME_SOURCES arena/arena_game.h arena/arena_game.cpp)
