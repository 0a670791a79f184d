import QtQuick

// The page frame of every screen with a page top bar: the bar, and under it the
// body, which takes the rest of the window's height and never scrolls as a
// whole. The whole frame fades in when the screen opens.
//
//   PageFrame {
//       anchors.fill: parent
//       backLabel: "Games"; title: "Bird Typing"
//       onBack: screen.navigate("/game")
//       topBarContent: [ Row { ... } ]   // or subtitle: "One line"
//       Item { anchors.fill: parent }    // the body's content
//   }
Item {
    id: frame
    property string backLabel
    property string title
    // A one-line text at the right end of the bar, for screens that put nothing
    // else there.
    property string subtitle
    property alias topBar: bar
    property alias topBarContent: bar.rightContent
    default property alias body: bodyArea.data
    property real bodyTopPadding: 24
    property real bodySidePadding: 28
    property real bodyBottomPadding: 32
    property int fadeInMs: Theme.screenFadeIn
    signal back()

    ScreenFadeIn { target: frame; duration: frame.fadeInMs }

    PageTopBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        backLabel: frame.backLabel
        title: frame.title
        onBack: frame.back()

        Text {
            objectName: "topBarSubtitle"
            visible: text.length > 0
            text: frame.subtitle
            font.family: Theme.uiFont
            font.pixelSize: Theme.fontSizeBody
            font.weight: Font.Medium
            color: Theme.pageSubtitle
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    Item {
        id: bodyArea
        objectName: "pageBody"
        anchors {
            top: bar.bottom
            left: parent.left
            right: parent.right
            bottom: parent.bottom
            topMargin: frame.bodyTopPadding
            leftMargin: frame.bodySidePadding
            rightMargin: frame.bodySidePadding
            bottomMargin: frame.bodyBottomPadding
        }
    }
}
