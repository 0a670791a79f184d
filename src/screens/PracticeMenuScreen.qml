import QtQuick

// "/learn-typing": the lessons and the dictionary practice.
MenuScreen {
    route: "/learn-typing"
}
