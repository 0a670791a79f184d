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
//
// A screen whose bar is a bar of its own (the normal game's holds the time bar
// and stacks its controls when narrow) gives it as `ownTopBar`, as wide as
// its parent; the page bar is then not made at all. Items given as `overlay`
// lie over the whole screen, outside the fade-in: toasts neither fade nor
// shift with the screen.
Item {
    id: screen
    signal navigate(string route)

    property string title
    property string backLabel: "Games"
    property string backRoute: "/game"
    // The screen's model: it gets every key press while the screen shows.
    property QtObject model
    // The page bar, null while the screen has a bar of its own.
    readonly property PageTopBar topBar: pageBar.item as PageTopBar
    property list<QtObject> topBarContent
    property alias ownTopBar: ownBar.data
    property alias overlay: overlayArea.data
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

        // The bar's component refers to nothing outside it (the frame is the
        // base of other screens' files, where a component bound to this one's
        // scope could not be made); the frame hands it what it shows.
        Loader {
            id: pageBar
            anchors { left: parent.left; right: parent.right; top: parent.top }
            z: 10
            active: ownBar.children.length === 0
            sourceComponent: Component { PageTopBar {} }
        }
        Binding { target: screen.topBar; property: "title"; value: screen.title }
        Binding { target: screen.topBar; property: "backLabel"; value: screen.backLabel }
        Binding { target: screen.topBar; property: "rightContent"; value: screen.topBarContent }
        Connections {
            target: screen.topBar
            function onBack() { screen.navigate(screen.backRoute) }
        }
        Item {
            id: ownBar
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: childrenRect.height
            z: 10
        }
        Item {
            id: bodyArea
            objectName: "pageBody"
            clip: screen.clipBody
            anchors {
                top: pageBar.active ? pageBar.bottom : ownBar.bottom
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

    Item {
        id: overlayArea
        anchors.fill: parent
    }
}
