pragma ComponentBehavior: Bound
import QtQuick

// Menu cards in equal columns, filled row by row; the cards of a row share the
// tallest one's height.
Column {
    id: grid
    // Each card as {title, description, colour, icon, route} (Routes.menuCardsFor).
    property var cards: []
    property int columns: 2
    property real gap: 20
    property bool compact: false
    signal chosen(string route)

    spacing: gap

    Repeater {
        model: Math.ceil(grid.cards.length / grid.columns)
        Row {
            id: row
            required property int index
            property real rowHeight: 0
            spacing: grid.gap
            height: rowHeight

            function fit() {
                let h = 0;
                for (let i = 0; i < cardsOfRow.count; ++i) {
                    const c = cardsOfRow.itemAt(i);
                    if (c)
                        h = Math.max(h, c.implicitHeight);
                }
                rowHeight = h;
            }

            Repeater {
                id: cardsOfRow
                model: grid.cards.slice(row.index * grid.columns, (row.index + 1) * grid.columns)
                onItemAdded: row.fit()
                MenuCard {
                    required property var modelData
                    objectName: "card:" + modelData.route
                    width: (grid.width - grid.gap * (grid.columns - 1)) / grid.columns
                    height: row.rowHeight
                    compact: grid.compact
                    title: modelData.title
                    description: modelData.description
                    colour: modelData.colour
                    icon: modelData.icon
                    route: modelData.route
                    onImplicitHeightChanged: row.fit()
                    onActivated: grid.chosen(route)
                }
            }
        }
    }
}
