list(APPEND GAME_SOURCES
  fruit/fruit_tables.h fruit/fruit_tables.cpp
  fruit/fruit_list_models.h fruit/fruit_list_models.cpp
  fruit/fruit_game.h fruit/fruit_game.cpp)
# Qt 6.4's type registration includes a QML_ELEMENT header by its bare file name.
include_directories(${CMAKE_CURRENT_LIST_DIR})
set(fruit_qml
  FruitGameScreen.qml
  FruitPalette.qml
  FruitMenuPanel.qml
  FruitPlayPanel.qml
  FruitResultPanel.qml
  FruitGradientBox.qml
  FruitTile.qml
  FruitSliceEffect.qml
  FruitComboBadge.qml
  FruitStatCard.qml
  FruitChoiceButton.qml
  FruitPrimaryButton.qml
  FruitSecondaryButton.qml
  FruitMenuHeading.qml
  FruitMenuNote.qml)
foreach(qml IN LISTS fruit_qml)
  # Served at qrc:/Tavimora/Games/<name>, beside the other games' screens.
  set_source_files_properties(fruit/${qml} PROPERTIES QT_RESOURCE_ALIAS ${qml})
  list(APPEND GAME_QML_FILES fruit/${qml})
endforeach()
# The game's colours, one object for every file of the game.
set_source_files_properties(fruit/FruitPalette.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
