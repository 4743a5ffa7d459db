// The quick menu: every fortune, game, motivation and astrology cell, tab by tab, with its price.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Home
import Lurova.Kit

ScreenPage {
    id: root

    // Set by the screen that opens it.
    property HizliFalOyunManager menu

    objectName: "quickMenu"
    title: Tr.t("Tüm fallar ve oyunlar", "All readings and games")
    subtitle: (root.menu?.energyText ?? "") + " · " + (root.menu?.konsText ?? "")
    onClosed: root.menu.shown = false

    Column {
        width: parent.width
        spacing: 18

        // The tab bar: the lit tab follows the menu's own tab, also when the menu opens again, and the
        // indicator glides under it.
        Rectangle {
            id: bar

            readonly property list<string> titles: [Tr.t("Fallar", "Readings"), Tr.t("Oyunlar", "Games"),
                Tr.t("Motivasyon", "Motivation"), Tr.t("Astroloji", "Astrology")]
            readonly property real tabWidth: (width - 16) / titles.length

            objectName: "quickTabs"
            width: parent.width
            height: 72
            radius: height / 2
            color: Theme.surface
            border.color: Theme.faded(root.menu?.frameColor ?? Theme.gold, 0.35)

            Rectangle {
                objectName: "quickTabsIndicator"
                x: 8 + (root.menu?.indicator.position ?? 0) * bar.tabWidth
                y: 8
                width: bar.tabWidth
                height: bar.height - 16
                radius: height / 2
                color: Theme.raised
                border.color: Theme.faded(root.menu?.frameColor ?? Theme.gold, 0.5)
            }
            Row {
                x: 8
                y: 8

                Repeater {
                    model: bar.titles.length

                    Tappable {
                        id: tab

                        required property int index
                        readonly property bool lit: root.menu?.tabs.activeIndex === index

                        objectName: "quickTabs" + index
                        width: bar.tabWidth
                        height: bar.height - 16
                        radius: height / 2
                        text: bar.titles[index]
                        checked: lit
                        Accessible.role: Accessible.PageTab
                        onClicked: root.menu.SetSubMenuState(["fallar", "oyunlar", "motivasyon", "astroloji"][index])

                        Caption {
                            anchors.centerIn: parent
                            text: tab.text
                            color: tab.lit ? Theme.gold : Theme.muted
                            font.weight: tab.lit ? Font.DemiBold : Font.Normal
                        }
                    }
                }
            }
        }
        Grid {
            id: grid

            width: parent.width
            columns: 3
            spacing: 14

            Repeater {
                model: root.menu?.cells ?? []

                Tappable {
                    id: cell

                    required property var modelData
                    required property int index

                    objectName: "quickCell" + index
                    width: (grid.width - 2 * grid.spacing) / 3
                    height: 140
                    text: modelData.title
                    enabled: modelData.clickable
                    visible: modelData.title.length > 0 || modelData.clickable
                    onClicked: root.menu.ClickButton(index)

                    background: Card {
                        raised: true
                        border.color: cell.enabled ? Theme.faded(root.menu?.frameColor ?? Theme.gold, 0.5)
                                                   : Theme.faded(Theme.text, 0.08)
                    }
                    contentItem: Item {
                        Art {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 24
                            width: 64
                            height: 64
                            name: cell.modelData.icon
                        }
                        Body {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 100
                            width: parent.width - 12
                            horizontalAlignment: Text.AlignHCenter
                            text: cell.modelData.title
                            font.pixelSize: Theme.smallSize
                            elide: Text.ElideRight
                            wrapMode: Text.NoWrap
                        }
                    }
                    PriceBadge {
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 9
                        energy: cell.modelData.energy
                        kons: cell.modelData.kons
                    }
                }
            }
        }
    }
}
