pragma ComponentBehavior: Bound
import QtQuick

// A small box with a label in capitals over a figure, both centred, on the
// stat-card gradient. The look picks a game family's type and layout.
//
//   StatCard { label: "Score"; value: game.score }
//   StatCard { label: "Time"; value: game.timeLeft + "s"; valueColor: Theme.red }
//   StatCard { look: StatCard.Race; objectName: "resultWpm"; label: "WPM"; value: game.wpm }
//   StatCard { look: StatCard.Fruit; label: "Lives"; hearts: game.lives; maxHearts: game.maxLives }
//
// Race, Dict and Fruit cards name their figure `<objectName>Value`; Plain ones
// `statValue`.
Rectangle {
    id: card

    enum Look { Plain, Race, Dict, Fruit }

    property int look: StatCard.Plain
    property string label
    property string value
    // A screen may give the figure its own colour.
    property color valueColor: Theme.textHeading
    // Fruit: with `hearts` set (0 to maxHearts) the figure is a row of hearts,
    // as many of them full as there are lives.
    property int hearts: -1
    property int maxHearts: 5

    readonly property bool plain: look === StatCard.Plain
    // Dict and Fruit cards lay their texts out across the card, less 16 px a side.
    readonly property bool spread: look === StatCard.Dict || look === StatCard.Fruit
    readonly property bool showHearts: look === StatCard.Fruit && hearts >= 0
    // Race texts are placed by their own width, unaligned: centred in a box
    // rounded up to whole pixels, a text would move by a fraction of one.
    readonly property int textAlignment: look === StatCard.Race ? Text.AlignLeft : Text.AlignHCenter

    implicitWidth: plain ? Math.max(labelText.implicitWidth, valueText.implicitWidth) + 32 : 0
    implicitHeight: plain ? labelText.implicitHeight + 4 + valueText.implicitHeight + 28 : column.implicitHeight + 28
    radius: 12
    border.width: 1
    border.color: Theme.borderSoft
    // Light in the light theme; two slate shades in the dark one, so that the
    // near-white figure stays readable.
    gradient: Gradient {
        orientation: card.look === StatCard.Race || card.look === StatCard.Fruit ? Gradient.Vertical : Gradient.Horizontal
        GradientStop { position: 0; color: Theme.statCardFrom }
        GradientStop { position: 1; color: Theme.statCardTo }
    }

    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + (showHearts ? hearts + " of " + maxHearts + " lives" : value)

    Column {
        id: column
        anchors.centerIn: parent
        width: card.spread ? parent.width - 32 : implicitWidth
        spacing: 4
        Text {
            id: labelText
            anchors.horizontalCenter: card.spread ? undefined : parent.horizontalCenter
            width: card.spread ? parent.width : implicitWidth
            horizontalAlignment: card.textAlignment
            text: card.label.toUpperCase()
            elide: card.look === StatCard.Fruit ? Text.ElideRight : Text.ElideNone
            font.family: card.plain ? Theme.uiFont : Theme.karenFont
            font.pixelSize: Theme.fontSizeCaption
            font.weight: Font.DemiBold
            font.letterSpacing: 0.66
            color: Theme.textMuted
            // The game looks read each text out, as a plain text would be.
            Accessible.name: text
            Accessible.ignored: card.plain
        }
        Text {
            id: valueText
            objectName: card.plain ? "statValue" : card.objectName + "Value"
            visible: !card.showHearts
            anchors.horizontalCenter: card.spread ? undefined : parent.horizontalCenter
            width: card.spread ? parent.width : implicitWidth
            horizontalAlignment: card.textAlignment
            text: card.value
            elide: card.look === StatCard.Fruit ? Text.ElideRight : Text.ElideNone
            font.family: card.plain ? Theme.uiFont : Theme.karenFont
            font.pixelSize: Theme.fontSizeStat
            font.weight: Font.Bold
            font.letterSpacing: -0.48
            lineHeightMode: card.plain || card.look === StatCard.Fruit ? Text.FixedHeight : Text.ProportionalHeight
            lineHeight: card.plain ? 24 : (card.look === StatCard.Fruit ? 30 : 1)
            verticalAlignment: card.look === StatCard.Fruit ? Text.AlignVCenter : Text.AlignTop
            color: card.valueColor
            Accessible.name: text
            Accessible.ignored: card.plain
        }
        Row {
            visible: card.showHearts
            anchors.horizontalCenter: parent.horizontalCenter
            height: 30
            spacing: 2
            Repeater {
                model: card.showHearts ? card.maxHearts : 0
                Text {
                    required property int index
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\u2665"
                    font.pixelSize: Theme.fontSizeBody
                    color: Theme.heart
                    opacity: index < card.hearts ? 1 : 0.2
                }
            }
        }
    }
}
