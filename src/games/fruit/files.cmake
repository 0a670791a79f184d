list(APPEND GAME_SOURCES
  fruit/fruit_tables.h fruit/fruit_tables.cpp
  fruit/fruit_list_models.h fruit/fruit_list_models.cpp
  fruit/fruit_game.h fruit/fruit_game.cpp)
# Qt 6.4's type registration includes a QML_ELEMENT header by its bare file name.
include_directories(${CMAKE_CURRENT_LIST_DIR})
