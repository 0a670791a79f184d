import QtQuick
import Tavimora.Screens
import Tavimora.Ui

// The program's one window and the frame around every screen: the background
// picture and its wash, the screen of the current route, the home footer and the
// theme toggle above everything. Size, title and limits are applied from the
// window configuration in C++ before the window is shown.
Window {
    id: root
    visible: false
    color: Theme.windowBg

    Router {
        id: router
        objectName: "router"
    }

    BackgroundPicture {
        objectName: "backgroundPicture"
        anchors.fill: parent
    }
    Rectangle {
        objectName: "backgroundWash"
        anchors.fill: parent
        color: Theme.bgOverlay
    }

    // Exactly one screen at a time, made afresh on every visit and destroyed,
    // with its model, timers and key handling, when another is shown.
    Loader {
        id: screenLoader
        objectName: "screenLoader"
        anchors.fill: parent
    }

    // A screen asks from inside one of its own handlers; it is replaced once that
    // handler has returned.
    function go(route: string) {
        router.navigateLater(route);
    }

    function show() {
        const url = Routes.screenSourceFor(router.route);
        screenLoader.source = "";
        if (url === "qrc:/Tavimora/Screens/PlaceholderScreen.qml")
            screenLoader.setSource(url, { route: router.route });
        // A screen opened from several places goes back to its opener.
        else if (router.backToOpener)
            screenLoader.setSource(url, { backTarget: router.backTarget });
        else
            screenLoader.source = url;
    }

    // Every screen has a navigate(route) signal.
    Connections {
        target: screenLoader.item
        ignoreUnknownSignals: true
        function onNavigate(route: string) { root.go(route); }
    }

    Connections {
        target: router
        function onNavigated() { root.show(); }
    }
    // Called once by the program when the window has drawn its first frame, or at
    // once when it is not shown; a route opened before then is left as it is.
    function showFirstScreen() {
        if (screenLoader.status === Loader.Null)
            show();
    }

    HomeFooter {
        objectName: "homeFooter"
        visible: router.showsFooter
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
    }

    ThemeToggle {
        objectName: "themeToggle"
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 16; bottomMargin: 16 }
        z: 100
    }
}
