list(APPEND GAME_SOURCES
  normal/normal_texts.h normal/normal_texts.cpp
  normal/normal_typing.h normal/normal_typing.cpp
  normal/toast_list.h normal/toast_list.cpp
  normal/normal_game.h normal/normal_game.cpp
)
# Served from the module's top level (qrc:/Tavimora/Games/NormalGameScreen.qml),
# where the app frame looks for the screen.
set(normal_qml
  NormalGameScreen.qml
  NormalPalette.qml
  NormalActionButton.qml
  NormalChip.qml
  NormalIcon.qml
  NormalPlaceholder.qml
  NormalPulse.qml
  NormalSmallButton.qml
  NormalTargetLine.qml
  NormalTopBar.qml
  NormalStatusLine.qml
  NormalTypingPanel.qml
  NormalTargetCard.qml
  NormalInputCard.qml
  NormalInputBox.qml
  NormalTimeBar.qml
  NormalToast.qml
)
foreach(qml IN LISTS normal_qml)
  set_source_files_properties(normal/${qml} PROPERTIES QT_RESOURCE_ALIAS ${qml})
  list(APPEND GAME_QML_FILES normal/${qml})
endforeach()
# The generated QML type registration includes the headers by file name alone.
include_directories(${CMAKE_CURRENT_LIST_DIR})
# The game's colours, one object for every file of the game.
set_source_files_properties(normal/NormalPalette.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
