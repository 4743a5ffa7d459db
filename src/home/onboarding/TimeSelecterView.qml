// The birth-time selector: two columns of five numbers, each with a plus and a minus button that repeat while held.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit
import Lurova.Home

Row {
    id: root

    required property TimeSelecter selecter

    spacing: Theme.margin * 2

    component Column5: Column {
        id: column

        required property var texts
        required property string label
        signal up(bool held)
        signal down(bool held)
        signal stepUp
        signal stepDown

        spacing: 4

        IconButton {
            objectName: "timeUp" + column.label
            anchors.horizontalCenter: parent.horizontalCenter
            iconName: "keyboard_arrow_up"
            text: Tr.t("Artır", "Increase") + " " + column.label
            onClicked: column.stepUp()
            onPressedChanged: column.up(pressed)
        }
        // The numbers turn like the date wheels: under the wheel, and under a drag, a step a notch.
        Column {
            id: numbers

            property real dragged: 0
            readonly property real stepLength: 34

            objectName: "timeNumbers" + column.label
            spacing: 4

            WheelHandler {
                acceptedDevices: PointerDevice.AllDevices
                onWheel: event => {
                    const steps = Math.max(1, Math.round(Math.abs(event.angleDelta.y) / 120))
                    for (let step = 0; step < steps; ++step) {
                        if (event.angleDelta.y < 0)
                            column.stepUp()
                        else if (event.angleDelta.y > 0)
                            column.stepDown()
                    }
                }
            }
            DragHandler {
                target: null
                xAxis.enabled: false
                onActiveChanged: numbers.dragged = 0
                onTranslationChanged: {
                    // Up brings the later numbers, as a wheel's column would move.
                    while (translation.y - numbers.dragged <= -numbers.stepLength) {
                        numbers.dragged -= numbers.stepLength
                        column.stepUp()
                    }
                    while (translation.y - numbers.dragged >= numbers.stepLength) {
                        numbers.dragged += numbers.stepLength
                        column.stepDown()
                    }
                }
            }

            Repeater {
                model: column.texts
                Body {
                    required property string modelData
                    required property int index
                    width: 90
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData
                    color: index === 2 ? Theme.goldLight : Theme.muted
                    opacity: index === 2 ? 1 : 0.75 - Math.abs(index - 2) * 0.25
                    // The title face draws old-style figures, whose 0 reads as an o: numbers keep the text face.
                    font.pixelSize: index === 2 ? Theme.displaySize : Theme.textSize
                    font.weight: index === 2 ? Font.DemiBold : Font.Normal
                }
            }
        }
        IconButton {
            objectName: "timeDown" + column.label
            anchors.horizontalCenter: parent.horizontalCenter
            iconName: "keyboard_arrow_down"
            text: Tr.t("Azalt", "Decrease") + " " + column.label
            onClicked: column.stepDown()
            onPressedChanged: column.down(pressed)
        }
        Caption {
            width: 90
            horizontalAlignment: Text.AlignHCenter
            text: column.label
        }
    }

    Column5 {
        texts: root.selecter.hourTexts
        label: Tr.t("Saat", "Hour")
        onStepUp: root.selecter.IncreaseHourButton()
        onStepDown: root.selecter.DecreaseHourButton()
        onUp: held => root.selecter.SetIncreaseHourButtonActivity(held)
        onDown: held => root.selecter.SetDecreaseHourButtonActivity(held)
    }
    Body {
        anchors.verticalCenter: parent.verticalCenter
        text: ":"
        color: Theme.gold
        font.pixelSize: Theme.displaySize
    }
    Column5 {
        texts: root.selecter.minuteTexts
        label: Tr.t("Dakika", "Minute")
        onStepUp: root.selecter.IncreaseMinuteButton()
        onStepDown: root.selecter.DecreaseMinuteButton()
        onUp: held => root.selecter.SetIncreaseMinuteButtonActivity(held)
        onDown: held => root.selecter.SetDecreaseMinuteButtonActivity(held)
    }
}
