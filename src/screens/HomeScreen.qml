import QtQuick
import Tavimora.Screens
import Tavimora.Ui

// "/": the flag, the program's name and what it does, and the two ways in.
Item {
    id: screen
    signal navigate(string route)

    Item {
        id: block
        objectName: "homeBlock"
        anchors.centerIn: parent
        // 22 px above and below, 24 px at the sides, at most 960 px wide.
        width: Math.min(960, screen.width - 48)
        height: column.implicitHeight + 44
        ScreenFadeIn { target: block; duration: Theme.menuFadeIn }

        Column {
            id: column
            y: 22
            width: parent.width
            spacing: 20

            Column {
                width: parent.width
                spacing: 12

                Image {
                    objectName: "karenFlag"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 84
                    height: Math.round(84 * 698 / 1200)
                    sourceSize { width: width; height: height }
                    source: "image://assets/images/karen_flag.svg"
                    smooth: true
                    Accessible.role: Accessible.Graphic
                    Accessible.name: "Tavimora Typing Tutor"
                }
                Text {
                    objectName: "homeTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: "Tavimora Typing Tutor"
                    font.family: Theme.uiFont
                    font.pixelSize: Theme.fontSizeHeading
                    font.weight: Font.ExtraBold
                    font.letterSpacing: -0.56
                    lineHeightMode: Text.FixedHeight
                    lineHeight: 28 * 1.1
                    color: Theme.textHeading
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: "Master Tavimora Unicode typing with structured lessons and fun games"
                    font.family: Theme.uiFont
                    font.pixelSize: Theme.fontSizeNote
                    font.weight: Font.Medium
                    lineHeightMode: Text.FixedHeight
                    lineHeight: 13 * 1.4
                    color: Theme.textMuted
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            CardGrid {
                width: parent.width
                gap: 20
                // One row: the ways in side by side, progress the third.
                columns: cards.length
                cards: Routes.menuCardsFor("/")
                onChosen: route => screen.navigate(route)
            }
        }
    }
}
