# The bird typing game.
# The QML type registration includes C++ headers by file name alone.
include_directories(${CMAKE_CURRENT_LIST_DIR})
list(APPEND GAME_SOURCES bird/bird_game.h bird/bird_game.cpp)
