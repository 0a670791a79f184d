list(APPEND GAME_SOURCES
  normal/normal_texts.h normal/normal_texts.cpp
  normal/normal_typing.h normal/normal_typing.cpp
  normal/toast_list.h normal/toast_list.cpp
  normal/normal_game.h normal/normal_game.cpp
)
# The generated QML type registration includes the headers by file name alone.
include_directories(${CMAKE_CURRENT_LIST_DIR})
