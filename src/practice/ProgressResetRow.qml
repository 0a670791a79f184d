import QtQuick
import Tavimora.Practice
import Tavimora.Ui

// "Reset progress", and the question that guards it.
Item {
    id: reset
    required property ProgressOverview overview

    height: resetRow.height
    Row {
        id: resetRow
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12
        SecondaryButton {
            objectName: "resetProgress"
            visible: !reset.overview.confirmingReset
            text: "Reset progress"
            onClicked: reset.overview.askReset()
        }
        Text {
            visible: reset.overview.confirmingReset
            anchors.verticalCenter: parent.verticalCenter
            text: "Delete every lesson and game result? This cannot be undone."
            font.family: Theme.uiFont
            font.pixelSize: Theme.fontSizeNote
            font.weight: Font.DemiBold
            color: Theme.red
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        PrimaryButton {
            objectName: "confirmReset"
            visible: reset.overview.confirmingReset
            text: "Delete all progress"
            onClicked: reset.overview.confirmReset()
        }
        SecondaryButton {
            objectName: "cancelReset"
            visible: reset.overview.confirmingReset
            text: "Cancel"
            onClicked: reset.overview.cancelReset()
        }
    }
}
