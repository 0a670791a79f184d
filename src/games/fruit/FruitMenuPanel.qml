import QtQuick
import QtQuick.Controls.Basic as QQC
import Tavimora.Games.Fruit
import Tavimora.Ui

// The menu: difficulty and speed, how to play, and the start button.
Flickable {
    id: menuView
    required property FruitGame game
    required property bool narrow
    signal startRequested()
    contentWidth: width
    contentHeight: menuColumn.height + 24 + 32
    QQC.ScrollBar.vertical: ThinScrollBar {}
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: menuColumn
        x: 28
        y: 24
        width: menuView.width - 56
        spacing: 24

        FruitSettingsCard {
            objectName: "fruitSettingsCard"
            width: parent.width
            game: menuView.game
            narrow: menuView.narrow
        }

        FruitHowToCard {
            width: parent.width
            game: menuView.game
            narrow: menuView.narrow
        }

        GameButton {
            objectName: "fruitStartButton"
            width: parent.width
            height: 56
            look: GameButton.Fruit
            text: "Start Game"
            leading: Component { FruitPlayTriangle {} }
            onClicked: menuView.startRequested()
        }
    }
}
