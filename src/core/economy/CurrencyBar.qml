// One currency bar: its balance in a pill, and the change pop-up that drops under it.
import QtQuick
import Lurova.Core
import Lurova.Kit

Item {
    id: root

    required property EnergyManager bar

    // A tap on the pill: where the balance can be topped up.
    signal tapped

    implicitWidth: pill.width
    implicitHeight: pill.height
    onVisibleChanged: {
        root.bar.onScreen = visible
        if (visible)
            root.bar.UpdateBars()
    }
    Component.onCompleted: root.bar.onScreen = visible
    Accessible.role: Accessible.Button
    Accessible.name: root.bar.label

    Rectangle {
        id: pill

        width: row.implicitWidth + 34
        height: 44
        radius: height / 2
        color: Theme.faded(Theme.night, 0.72)
        border.color: tap.hovered ? Theme.faded(Theme.gold, 0.5) : Theme.faded(Theme.text, 0.08)

        HoverHandler {
            id: tap

            cursorShape: Qt.PointingHandCursor
        }
        TapHandler { onTapped: root.tapped() }

        Row {
            id: row

            anchors.centerIn: parent
            spacing: 10

            Art {
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                name: root.bar.diamonds ? "diamond" : "coin"
            }
            Body {
                anchors.verticalCenter: parent.verticalCenter
                text: root.bar.label
                font.pixelSize: Theme.smallSize
                font.weight: Font.DemiBold
            }
        }
    }

    Rectangle {
        objectName: root.objectName + "PopUp"
        x: (pill.width - width) / 2
        y: root.bar.popUpY
        z: 1
        width: change.implicitWidth + 32
        height: 40
        radius: height / 2
        visible: root.bar.popUpShown
        scale: root.bar.popUpScale
        color: Theme.raised
        border.color: Theme.faded(root.bar.diamonds ? Theme.turquoise : Theme.gold, 0.6)

        Body {
            id: change

            anchors.centerIn: parent
            text: root.bar.popUpText
            color: root.bar.diamonds ? Theme.turquoise : Theme.gold
            font.pixelSize: Theme.smallSize
            font.weight: Font.Bold
        }
    }
}
