# The game keyboard strip, shared by the bird and underwater games.
# The QML type registration includes C++ headers by file name alone.
include_directories(${CMAKE_CURRENT_LIST_DIR})
list(APPEND GAME_SOURCES strip/game_keyboard_strip.h strip/game_keyboard_strip.cpp)
