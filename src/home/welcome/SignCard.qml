// The user's sign with its rising sign and moon, and the birth chart's three rings.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Home
import Lurova.Kit

Card {
    id: root

    required property WelcomeScreen welcome
    required property BilgiEkraniManager info

    implicitHeight: 262 + 62

    Rectangle {
        id: badge

        x: Theme.margin
        y: Theme.margin
        width: 72
        height: 72
        radius: width / 2
        color: Theme.faded(Theme.night, 0.5)
        border.color: Theme.faded(Theme.gold, 0.6)
        border.width: 2

        Art {
            anchors.centerIn: parent
            width: 48
            height: 48
            name: "home-sun"
        }
    }
    Column {
        anchors.left: badge.right
        anchors.leftMargin: 18
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: badge.verticalCenter
        spacing: 2

        Title {
            objectName: "signName"
            width: parent.width
            text: root.welcome.signName || Tr.t("Burcun", "Your sign")
            color: Theme.gold
            font.pixelSize: 32
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
        }
        Caption {
            objectName: "signLine"
            width: parent.width
            text: root.welcome.signLine
            visible: text.length > 0
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: badge.y + badge.height + 22
        spacing: 40

        Repeater {
            model: [
                {graph: root.info.elementGraph, label: Tr.t("Element", "Element"),
                 colors: [Theme.coral, Theme.gold, Theme.turquoise, Theme.amethyst],
                 names: [Tr.t("Ateş", "Fire"), Tr.t("Toprak", "Earth"), Tr.t("Hava", "Air"), Tr.t("Su", "Water")]},
                {graph: root.info.modalityGraph, label: Tr.t("Nitelik", "Mode"),
                 colors: [Theme.turquoise, Theme.amethyst, Theme.gold],
                 names: [Tr.t("Öncü", "Cardinal"), Tr.t("Değişken", "Mutable"), Tr.t("Sabit", "Fixed")]},
                {graph: root.info.polarityGraph, label: Tr.t("Polarite", "Polarity"),
                 colors: [Theme.amethyst, Theme.turquoise],
                 names: [Tr.t("Dişil", "Feminine"), Tr.t("Eril", "Masculine")]}
            ]

            Column {
                id: ring

                required property var modelData

                spacing: 10

                RingChart {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 84
                    height: 84
                    graph: ring.modelData.graph
                    colors: ring.modelData.colors
                    thickness: 9
                }
                Caption {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: ring.modelData.label
                    font.pixelSize: Theme.captionSize
                }
                // What the ring's colours stand for, with their shares.
                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 1

                    Repeater {
                        model: ring.modelData.graph ? ring.modelData.graph.shares.length : 0

                        Row {
                            id: share

                            required property int index

                            spacing: 5
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 7
                                height: 7
                                radius: 4
                                color: ring.modelData.colors[share.index % ring.modelData.colors.length]
                            }
                            Caption {
                                objectName: "ringShare"
                                text: (ring.modelData.names[share.index] ?? "") + " "
                                      + Tr.percent(ring.modelData.graph.shares[share.index] * 100)
                                font.pixelSize: Theme.captionSize - 1
                            }
                        }
                    }
                }
            }
        }
    }
}
