// The update and rating prompts: a card that drops in below the top bar as the chat opens, leads to the
// store, and rises away after a few seconds. The currency pop-ups wait while it shows.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Core
import Lurova.Kit
import Lurova.Home

Item {
    id: root

    required property StorePrompts prompts
    // The currency bars hold their pop-ups while a prompt shows.
    required property EnergyManager goldBar
    required property EnergyManager diamondBar
    readonly property bool shown: prompts.updateShown || prompts.reviewShown
    // Keeps its words while it leaves.
    property bool review: false

    anchors.fill: parent

    Binding { target: root.goldBar; property: "promptShowing"; value: root.prompts.showing }
    Binding { target: root.diamondBar; property: "promptShowing"; value: root.prompts.showing }

    Connections {
        target: root.prompts
        function onChanged() {
            if (root.shown)
                root.review = root.prompts.reviewShown
        }
    }

    Card {
        id: card

        objectName: root.review ? "reviewPrompt" : "updatePrompt"
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: content.height + 2 * Theme.margin
        y: root.shown ? Theme.topBarHeight : -height - Theme.margin
        visible: root.prompts.showing || y > -height - Theme.margin
        opacity: root.shown ? 1 : 0
        raised: true
        border.color: Theme.faded(Theme.gold, 0.5)
        Behavior on y { Ease { duration: 400; easing.type: root.shown ? Easing.OutBack : Easing.InCubic } }
        Behavior on opacity { Ease { duration: 400 } }

        Column {
            id: content

            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: 12

            Row {
                spacing: 14
                width: parent.width

                Art {
                    width: 44
                    height: 44
                    name: "logo"
                }
                Column {
                    width: parent.width - 58
                    spacing: 4

                    Title {
                        width: parent.width
                        text: root.review ? Tr.t("Lurova'yı sevdin mi?", "Do you like Lurova?")
                                          : Tr.t("Yeni bir sürüm var", "A new version is out")
                        font.pixelSize: 24
                    }
                    Caption {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: root.review ? Tr.t("Mağazada puan ver, teşekkür olarak 1 elmas benden.",
                                                 "Rate it in the store, and a diamond is yours as my thanks.")
                                          : Tr.t("Yeni özellikler için uygulamayı güncelle.",
                                                 "Update the app for what is new.")
                    }
                }
            }
            // The stars of the rating prompt grow in one after another.
            Row {
                visible: root.review
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8

                Repeater {
                    model: 5

                    Icon {
                        id: star

                        required property int index

                        name: "star"
                        size: 30
                        color: Theme.gold
                        scale: root.shown ? 1 : 0.2
                        Behavior on scale {
                            SequentialAnimation {
                                PauseAnimation { duration: root.shown ? 100 * star.index : 0 }
                                Ease { duration: 400 }
                            }
                        }
                    }
                }
            }
            GoldButton {
                objectName: root.review ? "reviewButton" : "updateButton"
                width: parent.width
                text: root.review ? Tr.t("Puan ver", "Rate Lurova") : Tr.t("Güncelle", "Update")
                onClicked: root.review ? root.prompts.ReviewOnStore() : root.prompts.OpenStoreForUpdate()
            }
        }
    }
}
