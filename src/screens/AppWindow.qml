import QtQuick
import Tavimora.Screens

// The program's one window. Size, title and limits are applied from the
// window configuration in C++ before the window is shown.
Window {
    id: root
    visible: false
    color: Theme.dark ? "#020617" : "#f8fafc"

    Loader {
        id: screenLoader
        objectName: "screenLoader"
        anchors.fill: parent
        source: "qrc:/Tavimora/Practice/LessonScreen.qml"
    }
}
