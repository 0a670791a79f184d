import QtQuick

// "/game": the six typing games, two to a row.
MenuScreen {
    route: "/game"
}
