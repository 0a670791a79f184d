list(APPEND GAME_SOURCES
  car/race_content.h car/race_content.cpp
  car/race_game.h car/race_game.cpp)
# The generated QML type registrations include model headers by bare name.
include_directories(${CMAKE_CURRENT_LIST_DIR})
