list(APPEND GAME_SOURCES
  car/race_content.h car/race_content.cpp
  car/race_game.h car/race_game.cpp)
# Each screen is loaded by URL at the module's top level
# (qrc:/Tavimora/Games/CarGameScreen.qml), so the files drop their folder.
foreach(qml CarGameScreen CarMenuPanel CarRacePreview CarCountdownPanel CarRacePanel
            CarStatusPanel CarTrack CarPrompt CarResultPanel
            CarPalette RaceCar RaceLane RaceMenuCard RaceDifficultyButton RaceStartButton RaceStatCard RaceButton)
  set_source_files_properties(car/${qml}.qml PROPERTIES QT_RESOURCE_ALIAS ${qml}.qml)
  list(APPEND GAME_QML_FILES car/${qml}.qml)
endforeach()
# The game's artwork colours, one object for all its files.
set_source_files_properties(car/CarPalette.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
# The generated QML type registrations include model headers by bare name.
include_directories(${CMAKE_CURRENT_LIST_DIR})
