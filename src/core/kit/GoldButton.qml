// The one main action of a screen.
import QtQuick

PillButton {
    id: root

    implicitHeight: 66
    textColor: Theme.night
    font.pixelSize: Theme.textSize + 1
    font.weight: Font.Bold

    background: Rectangle {
        radius: root.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.goldLight }
            GradientStop { position: 1; color: root.hovered ? Theme.gold : Theme.goldDark }
        }
    }
}
