import QtQuick
import Tavimora.Keyboard

// The frame of a game (or practice) screen: the page top bar with the way
// back, the title and the screen's own content on the right, and under it the
// body. It hands `model` the keys once the screen is built and fades in.
//
//   GameScreenFrame {
//       id: screen
//       title: "Bird Typing"
//       model: game
//       topBarContent: [ BirdStatusStrip { ... } ]
//       BirdGame { id: game }
//       BirdMenuPanel { width: parent.width; ... }   // the body's content
//   }
//
// The body is padded 24 px at the top, 28 at the sides and 32 at the bottom.
Item {
    id: screen
    signal navigate(string route)

    property string title
    property string backLabel: "Games"
    property string backRoute: "/game"
    // The screen's model: it gets every key press while the screen shows.
    property QtObject model
    property alias topBar: bar
    property alias topBarContent: bar.rightContent
    default property alias body: bodyArea.data
    property alias bodyItem: bodyArea
    property real bodyTopPadding: 24
    property real bodySidePadding: 28
    property real bodyBottomPadding: 32
    property bool clipBody: false
    property int fadeInMs: Theme.screenFadeIn

    readonly property real windowWidth: Window.window ? Window.width : width
    readonly property real windowHeight: Window.window ? Window.height : height

    Component.onCompleted: {
        if (model)
            KeyRouter.handler = model;
    }

    Item {
        id: frame
        anchors.fill: parent
        ScreenFadeIn { target: frame; duration: screen.fadeInMs }

        PageTopBar {
            id: bar
            anchors { left: parent.left; right: parent.right; top: parent.top }
            backLabel: screen.backLabel
            title: screen.title
            onBack: screen.navigate(screen.backRoute)
        }
        Item {
            id: bodyArea
            objectName: "pageBody"
            clip: screen.clipBody
            anchors {
                top: bar.bottom
                left: parent.left
                right: parent.right
                bottom: parent.bottom
                topMargin: screen.bodyTopPadding
                leftMargin: screen.bodySidePadding
                rightMargin: screen.bodySidePadding
                bottomMargin: screen.bodyBottomPadding
            }
        }
    }
}
