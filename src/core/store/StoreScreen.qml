// The store: its tabs, the share buttons and the pages to follow.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Core
import Lurova.Kit

ScreenPage {
    id: root

    required property StoreMenu menu

    objectName: "storeMenu"
    title: Tr.t("Mağaza", "Store")
    subtitle: Tr.t("Altın, elmas ve arkadaşlarına bir davet", "Gold, diamonds and an invitation for your friends")
    onClosed: menu.ClosePanel()

    Column {
        width: parent.width
        spacing: Theme.gap

        Row {
            width: parent.width
            spacing: Theme.gap

            Repeater {
                model: [Tr.t("Altın", "Gold"), Tr.t("Elmas", "Diamonds"), Tr.t("Paylaş", "Share")]

                PillButton {
                    required property string modelData
                    required property int index

                    objectName: "storeTab" + (index + 1)
                    width: (root.width - 2 * Theme.margin - 2 * Theme.gap) / 3
                    z: root.menu.state === index + 1 ? 1 : 0
                    textColor: root.menu.state === index + 1 ? Theme.gold : Theme.muted
                    text: modelData
                    onClicked: root.menu.SetAnimatorState(index + 1)
                }
            }
        }

        Card {
            width: parent.width
            height: tab.height + 48

            Column {
                id: tab

                x: 24
                y: 24
                width: parent.width - 48
                spacing: Theme.gap

                Art {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 88
                    height: 88
                    name: root.menu.state === 2 ? "diamond" : root.menu.state === 3 ? "sparkle" : "coin"
                }
                Body {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.menu.state === 1
                          ? Tr.t("Altın, reklam izleyerek ve günlük ödüllerle kazanılır; falların çoğu bir altınla açılır.",
                                 "Gold is earned by watching adverts and with daily rewards; most readings open with one gold.")
                          : root.menu.state === 2
                            ? Tr.t("Elmaslar her gün, ona kadar kendiliğinden dolar.",
                                   "Diamonds refill by themselves every day, up to ten.")
                            : Tr.t("Lurova'yı arkadaşlarınla paylaş.", "Share Lurova with your friends.")
                }
                GoldButton {
                    objectName: "storeFreeGold"
                    width: parent.width
                    visible: root.menu.state === 1
                    text: Tr.t("Reklam izle, 1 altın kazan", "Watch an advert for 1 gold")
                    onClicked: root.menu.FreeEnergyButton()
                }
                GoldButton {
                    objectName: "storeShareGeneral"
                    width: parent.width
                    visible: root.menu.state === 3
                    text: Tr.t("Paylaş", "Share")
                    onClicked: root.menu.ShareOnGeneral()
                }
                OutlineButton {
                    objectName: "storeShareInstagram"
                    width: parent.width
                    visible: root.menu.state === 3
                    text: Tr.t("Hikâyende paylaş", "Share in your story")
                    onClicked: root.menu.ShareOnInstagram()
                }
                Caption {
                    width: parent.width
                    visible: root.menu.state === 1
                    horizontalAlignment: Text.AlignHCenter
                    text: Tr.t("Sayfalarımızdan birini takip et, her biri bir kez 1 altın getirir.",
                               "Follow one of our pages: each brings 1 gold, once.")
                }
                Repeater {
                    model: root.menu.state === 1 ? root.menu.followNames : []

                    OutlineButton {
                        required property string modelData
                        required property int index
                        readonly property EarnEnergyButton reward: root.menu.followReward(index)

                        objectName: "storeFollow" + modelData
                        width: tab.width
                        enabled: reward ? reward.enabled : false
                        text: enabled ? Tr.t("Takip et: " + modelData + " · +1 altın", "Follow: " + modelData + " · +1 gold")
                                      : Tr.t(modelData + " · altın alındı", modelData + " · gold taken")
                        onClicked: root.menu.Follow(index)
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "storeLoading"
        anchors.fill: parent
        visible: root.menu.loadingMenu
        color: Theme.scrim

        Spinner { anchors.centerIn: parent }
    }
}
