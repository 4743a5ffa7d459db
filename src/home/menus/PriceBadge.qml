// A cell's price in gold and in diamonds; a currency that costs nothing is left out.
import QtQuick
import Lurova.Kit

Rectangle {
    id: root

    property int energy
    property int kons

    visible: energy > 0 || kons > 0
    width: row.implicitWidth + 16
    height: 26
    radius: height / 2
    color: Theme.faded(Theme.night, 0.8)
    Accessible.role: Accessible.StaticText
    Accessible.name: Tr.t("Fiyat", "Price") + " " + priceText.text + " " + konsText.text

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 5

        Art {
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            name: "coin"
            visible: root.energy > 0
        }
        Body {
            id: priceText

            anchors.verticalCenter: parent.verticalCenter
            text: root.energy > 0 ? root.energy : ""
            visible: root.energy > 0
            font.pixelSize: Theme.captionSize
            font.weight: Font.Bold
        }
        Art {
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            name: "diamond"
            visible: root.kons > 0
        }
        Body {
            id: konsText

            anchors.verticalCenter: parent.verticalCenter
            text: root.kons > 0 ? root.kons : ""
            visible: root.kons > 0
            font.pixelSize: Theme.captionSize
            font.weight: Font.Bold
        }
    }
}
