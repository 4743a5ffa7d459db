// The profile summary: every field of the user's profile, each with its explanation on a tap.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Home
import Lurova.Kit

ScreenPage {
    id: root

    // Set by the screen that opens it.
    property WelcomeScreen welcome
    property BilgiEkraniAciklamaPopUp explanations
    property ProfileEditor editor
    property ProfilePhoto photo

    signal accountRequested

    objectName: "profileSummary"
    title: Tr.t("Profilim", "My profile")
    subtitle: Tr.t("Bir bilgiye dokun, ne anlattığını söyleyeyim.", "Tap a detail and I will tell you what it means.")
    onClosed: {
        root.explanations.SetActive(false)
        root.welcome.profileShown = false
    }

    // Beside the title, above the fields.
    ProfileAvatar {
        objectName: "summaryPhoto"
        x: parent.width - width
        y: -height - 22
        photo: root.photo
        size: 76
    }
    Flickable {
        id: scroller

        // Brings the open explanation into view, below the row that asked for it.
        function reveal(item) {
            const top = item.mapToItem(column, 0, 0).y
            const bottom = top + item.height
            if (bottom > contentY + height)
                contentY = Math.min(bottom - height + Theme.margin, contentHeight - height)
            else if (top < contentY)
                contentY = Math.max(0, top - Theme.margin)
        }

        objectName: "profileScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + Theme.margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Behavior on contentY { Ease {} }

        Column {
            id: column

            width: parent.width
            spacing: 10

            Repeater {
                model: root.welcome?.profileFields ?? []

                Column {
                    id: row

                    required property var modelData
                    required property int index

                    readonly property bool open: root.explanations.shown && row.modelData.key !== ""
                                                 && root.explanations.currentKey === row.modelData.key

                    width: column.width
                    spacing: 8

                    Tappable {
                        id: field

                        objectName: "profileField" + row.index
                        width: parent.width
                        height: 58
                        text: row.modelData.label
                        enabled: row.modelData.key.length > 0
                        opacity: 1
                        onClicked: root.explanations.SetActiveWithKey(row.modelData.key)

                        background: Card {
                            radius: 16
                            border.color: row.open ? Theme.faded(Theme.gold, 0.6) : Theme.faded(Theme.text, 0.08)
                        }
                        contentItem: Item {
                            Caption {
                                x: 18
                                anchors.verticalCenter: parent.verticalCenter
                                text: row.modelData.label
                            }
                            Body {
                                anchors.right: parent.right
                                anchors.rightMargin: 18
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width * 0.58
                                horizontalAlignment: Text.AlignRight
                                text: row.modelData.value || "—"
                                font.pixelSize: Theme.smallSize + 1
                                elide: Text.ElideRight
                                wrapMode: Text.NoWrap
                            }
                        }
                    }
                    // The explanation opens under its own row.
                    Card {
                        objectName: "explanationBubble"
                        visible: row.open
                        width: parent.width
                        height: explanation.implicitHeight + 32
                        raised: true
                        border.color: Theme.faded(Theme.gold, 0.5)
                        onVisibleChanged: if (visible) Qt.callLater(scroller.reveal, this)
                        onHeightChanged: if (visible) Qt.callLater(scroller.reveal, this)

                        RichBody {
                            id: explanation

                            x: 18
                            y: 16
                            width: parent.width - 36
                            tagged: row.open ? root.explanations.text : ""
                            font.pixelSize: Theme.smallSize + 1
                        }
                    }
                }
            }
            OutlineButton {
                objectName: "editProfile"
                width: parent.width
                iconName: "edit"
                text: Tr.t("Bilgilerimi düzenle", "Edit my details")
                onClicked: root.editor.EditModeOn()
            }
            // Sign-in, sign-out and the account's deletion live on the account screen.
            OutlineButton {
                objectName: "openAccount"
                width: parent.width
                iconName: "manage_accounts"
                text: Tr.t("Hesabım", "My account")
                onClicked: root.accountRequested()
            }
        }
    }
}
