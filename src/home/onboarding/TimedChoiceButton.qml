// A choice that is given once its bar has filled: a tap starts the bar and lights the box, and a tap on
// another choice of the page moves both over to it.
import QtQuick
import Lurova.Kit
import Lurova.Home

OutlineButton {
    id: root

    required property ButtonSliderEffect effect
    // The effect's kind of a bar that fills.
    readonly property int filling: 1

    width: 320
    leftPadding: 52
    onClicked: root.effect.SetAnimationTimer(root.filling)

    Rectangle {
        objectName: root.objectName + "Bar"
        width: root.effect.barWidth
        height: root.height
        radius: root.radius
        color: Theme.faded(Theme.gold, 0.22)
    }
    // The box: lit while this choice's bar runs.
    Icon {
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        name: root.effect.animationType === root.filling ? "check_circle" : "radio_button_unchecked"
        size: 22
        color: root.effect.checkBoxColor
    }
}
