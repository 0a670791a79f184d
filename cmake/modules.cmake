# Each folder under src/ (but shell and assets), and each game folder under
# src/games/, is one static library that is also a static QML module. Unit tests
# link the backing library and need no QML engine, so in a unit-only build (used
# for the sanitizer run) the QML side is left out entirely.
#
#   tavimora_module(NAME keyboard URI Tavimora.Keyboard
#                   SOURCES a.cpp a.h  QML_FILES Foo.qml  DEPENDS tavimora_common
#                   QT Gui Quick  LIBS PkgConfig::ICU)
function(tavimora_module)
  cmake_parse_arguments(M "" "NAME;URI" "SOURCES;QML_FILES;RESOURCES;DEPENDS;QT;LIBS;SINGLETONS" ${ARGN})
  set(target tavimora_${M_NAME})
  if(TAVIMORA_UNIT_ONLY AND NOT M_SOURCES)
    add_library(${target} INTERFACE)
    return()
  endif()
  qt_add_library(${target} STATIC)
  # Sources include each other from src/ ("games/bird/bird_game.h"); the QML type
  # registration Qt generates includes a module's headers by bare file name.
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src
                             PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  set(qt_libs Qt6::Core)
  foreach(q IN LISTS M_QT)
    list(APPEND qt_libs Qt6::${q})
  endforeach()
  target_link_libraries(${target} PUBLIC ${qt_libs} ${M_DEPENDS} ${M_LIBS})
  if(TAVIMORA_UNIT_ONLY)
    target_sources(${target} PRIVATE ${M_SOURCES})
    target_link_libraries(${target} PUBLIC Qt6::Qml)
  else()
    if(M_SINGLETONS)
      set_source_files_properties(${M_SINGLETONS} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endif()
    # The qmldir names the modules this one's C++ types build on (QtQuick, and
    # through it QtQml and QtQml.Models, for QObject, QQuickItem and the item
    # models; each linked module of ours for its base classes), so that qmllint
    # and the QML tooling resolve the whole type hierarchy.
    set(qml_deps QtQuick)
    foreach(dep IN LISTS M_DEPENDS)
      if(TARGET ${dep})
        get_target_property(dep_uri ${dep} TAVIMORA_QML_URI)
        if(dep_uri)
          list(APPEND qml_deps ${dep_uri})
        endif()
      endif()
    endforeach()
    set_target_properties(${target} PROPERTIES TAVIMORA_QML_URI ${M_URI})
    string(REPLACE "." "/" uri_path ${M_URI})
    qt_add_qml_module(${target}
      URI ${M_URI}
      OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/${uri_path}
      VERSION 1.0
      DEPENDENCIES ${qml_deps}
      SOURCES ${M_SOURCES}
      QML_FILES ${M_QML_FILES}
      RESOURCES ${M_RESOURCES}
      NO_PLUGIN_OPTIONAL
    )
    target_link_libraries(${target} PUBLIC Qt6::Qml Qt6::Quick)
  endif()
endfunction()
