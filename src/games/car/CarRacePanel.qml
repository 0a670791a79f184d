import QtQuick
import Tavimora.Games.Car
import Tavimora.Ui

// The race in progress: the figures, the track, and the prompt.
Column {
    id: race
    required property CarGame game
    property bool narrow: false

    spacing: 16
    ScreenFadeIn { target: race; duration: 300 }

    CarStatusPanel {
        objectName: "statusPanel"
        width: parent.width
        game: race.game
        narrow: race.narrow
    }

    CarTrack {
        objectName: "raceTrack"
        width: parent.width
        game: race.game
        narrow: race.narrow
    }

    CarPrompt {
        width: parent.width
        game: race.game
        narrow: race.narrow
    }
}
