// The administrators' control panel: the panel password first, then a user's record with its balances,
// the reports of the last days and the resets of this device's own data. Status messages show at the foot.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Inbox
import Lurova.Kit

ScreenPage {
    id: root

    required property KontrolPaneliManager menu
    property int tab: 0

    objectName: "controlPanel"
    title: Tr.t("Kontrol Paneli", "Control panel")
    subtitle: menu.signInShown ? Tr.t("Yöneticiler için", "For administrators")
                               : menu.blockedShown ? "" : Tr.t("Kullanıcılar, raporlar ve bu cihaz",
                                                               "Users, reports and this device")
    onClosed: menu.Close()

    // The panel password.
    Column {
        width: parent.width
        visible: root.menu.signInShown
        spacing: Theme.margin

        Body {
            width: parent.width
            color: Theme.muted
            text: Tr.t("Panele girmek için yönetici şifreni yaz.", "Write your administrator password to enter.")
        }
        TextBox {
            id: password

            objectName: "controlPanelPassword"
            width: parent.width
            echoMode: TextInput.Password
            placeholderText: Tr.t("Panel şifresi", "Panel password")
            onAccepted: root.menu.OnClickSignInButton(text)
        }
        GoldButton {
            objectName: "controlPanelSignIn"
            width: parent.width
            enabled: !root.menu.checking && password.text.length > 0
            text: Tr.t("Giriş", "Sign in")
            onClicked: root.menu.OnClickSignInButton(password.text)
        }
    }

    // After a wrong password.
    Column {
        width: parent.width
        visible: root.menu.blockedShown
        spacing: Theme.margin

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "lock"
            size: 64
            color: Theme.coral
        }
        Title {
            objectName: "controlPanelBlocked"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Tr.t("Erişim kapatıldı", "Access closed")
        }
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.muted
            text: Tr.t("Şifre yanlıştı. Panel, uygulama yeniden açılana kadar kapalı kalacak.",
                       "The password was wrong. The panel stays closed until the app is opened again.")
        }
    }

    Item {
        anchors.fill: parent
        visible: !root.menu.signInShown && !root.menu.blockedShown

        Tabs {
            id: tabs

            objectName: "controlPanelTabs"
            width: parent.width
            titles: [Tr.t("Kullanıcı", "User"), Tr.t("Raporlar", "Reports"), Tr.t("Bu cihaz", "This device")]
            currentIndex: root.tab
            onChosen: index => root.tab = index
        }

        // A user's record and its balances.
        Column {
            anchors { top: tabs.bottom; topMargin: Theme.margin; left: parent.left; right: parent.right }
            visible: root.tab === 0
            spacing: Theme.gap

            Tappable {
                objectName: "controlPanelMyself"
                width: parent.width
                height: 52
                text: Tr.t("Kendi kaydım", "My own record")
                checked: root.menu.forMyself
                onClicked: root.menu.OnMyselfToggleChange(!root.menu.forMyself)

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 4
                    spacing: Theme.gap

                    Icon {
                        name: root.menu.forMyself ? "check_box" : "check_box_outline_blank"
                        size: 28
                        color: Theme.gold
                    }
                    Body {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Tr.t("Kendi kaydımda çalış", "Work on my own record")
                    }
                }
            }
            TextBox {
                objectName: "controlPanelUserId"
                width: parent.width
                enabled: !root.menu.forMyself
                placeholderText: Tr.t("Kullanıcı ID", "User id")
                onTextEdited: root.menu.OnUserIDChange(text)
            }
            Row {
                width: parent.width
                spacing: Theme.gap

                TextBox {
                    id: gold

                    objectName: "controlPanelGold"
                    width: (parent.width - Theme.gap) / 2
                    placeholderText: Tr.t("Altın değişimi", "Gold change")
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    onTextEdited: root.menu.OnValueChange(gold.text, diamonds.text)
                }
                TextBox {
                    id: diamonds

                    objectName: "controlPanelDiamonds"
                    width: (parent.width - Theme.gap) / 2
                    placeholderText: Tr.t("Elmas değişimi", "Diamond change")
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    onTextEdited: root.menu.OnValueChange(gold.text, diamonds.text)
                }
            }
            GoldButton {
                objectName: "controlPanelFetch"
                width: parent.width
                text: root.menu.isUserActive ? Tr.t("Değişimi uygula", "Apply the change")
                                             : Tr.t("Kaydı getir", "Fetch the record")
                onClicked: root.menu.GetUserData()
            }
            Card {
                width: parent.width
                height: summary.implicitHeight + 2 * Theme.margin
                visible: root.menu.userInformation !== ""

                RichBody {
                    id: summary

                    objectName: "controlPanelSummary"
                    x: Theme.margin
                    y: Theme.margin
                    width: parent.width - 2 * Theme.margin
                    tagged: root.menu.userInformation
                    font.pixelSize: Theme.smallSize
                }
            }
        }

        // The reports.
        Item {
            anchors { top: tabs.bottom; topMargin: Theme.margin; left: parent.left; right: parent.right
                      bottom: parent.bottom; bottomMargin: 80 }
            visible: root.tab === 1

            Column {
                id: reportButtons

                width: parent.width
                spacing: Theme.gap

                Caption { text: Tr.t("İncelemeler", "Reviews") }
                Row {
                    spacing: Theme.gap

                    Repeater {
                        model: [1, 7, 30]

                        OutlineButton {
                            required property int modelData

                            objectName: "controlPanelReviews" + modelData
                            width: (reportButtons.width - 2 * Theme.gap) / 3
                            text: Tr.t(modelData + " gün", modelData + (modelData === 1 ? " day" : " days"))
                            onClicked: { root.menu.SetReadingsActive(false); root.menu.DownloadReviewList(modelData) }
                        }
                    }
                }
                Caption { text: Tr.t("Kullanım", "Usage") }
                Row {
                    spacing: Theme.gap

                    Repeater {
                        model: [1, 7, 30]

                        OutlineButton {
                            required property int modelData

                            objectName: "controlPanelStats" + modelData
                            width: (reportButtons.width - 2 * Theme.gap) / 3
                            text: Tr.t(modelData + " gün", modelData + (modelData === 1 ? " day" : " days"))
                            onClicked: { root.menu.SetReadingsActive(false); root.menu.DownloadStats(modelData) }
                        }
                    }
                }
                OutlineButton {
                    objectName: "controlPanelReadings"
                    width: parent.width
                    text: Tr.t("Bekleyen online fallar", "Online readings waiting")
                    onClicked: root.menu.SetReadingsActive(true)
                }
            }
            Card {
                anchors { top: reportButtons.bottom; topMargin: Theme.margin; left: parent.left
                          right: parent.right; bottom: parent.bottom }

                Flickable {
                    anchors { fill: parent; margins: Theme.margin }
                    clip: true
                    contentHeight: page.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds

                    RichBody {
                        id: page

                        objectName: "controlPanelReport"
                        width: parent.width
                        font.pixelSize: Theme.smallSize
                        tagged: root.menu.readingsShown ? root.menu.readingsSummary : root.menu.reviewPage
                    }
                }
                Caption {
                    anchors.centerIn: parent
                    visible: page.tagged === ""
                    text: Tr.t("Bir rapor seç.", "Choose a report.")
                }
            }
        }

        // This device's own data.
        Column {
            anchors { top: tabs.bottom; topMargin: Theme.margin; left: parent.left; right: parent.right }
            visible: root.tab === 2
            spacing: Theme.gap

            Body {
                width: parent.width
                color: Theme.muted
                text: Tr.t("Bunlar yalnızca senin kaydına ve bu cihaza dokunur.",
                           "These touch only your own record and this device.")
            }
            OutlineButton {
                objectName: "controlPanelResetCalendar"
                width: parent.width
                text: Tr.t("Fal takvimini sıfırla", "Reset the fortune calendar")
                onClicked: root.menu.DeleteClenderData()
            }
            OutlineButton {
                objectName: "controlPanelResetModes"
                width: parent.width
                text: Tr.t("Bugünkü mod kullanımlarını sil", "Clear today's mode uses")
                onClicked: root.menu.DeleteDailyModUsage()
            }
            OutlineButton {
                objectName: "controlPanelResetGames"
                width: parent.width
                text: Tr.t("Oyun verilerini sil", "Clear the game data")
                onClicked: root.menu.DeleteGameDatas()
            }
        }
    }

    // The message box.
    Rectangle {
        readonly property color tint: root.menu.debug.style === InAppPopUp.Error ? Theme.coral
                                    : root.menu.debug.style === InAppPopUp.Warning ? Theme.gold : Theme.turquoise

        objectName: "controlPanelMessage"
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.max(56, message.implicitHeight + 24)
        radius: Theme.radius
        visible: root.menu.debug.shown
        color: Theme.faded(Theme.raised, 0.96)
        border.color: Theme.faded(tint, 0.5)

        Icon {
            id: symbol

            x: 16
            anchors.verticalCenter: parent.verticalCenter
            name: root.menu.debug.style === InAppPopUp.Error ? "error" : "info"
            size: 24
            color: parent.tint
        }
        Body {
            id: message

            anchors { left: symbol.right; leftMargin: 10; right: parent.right; rightMargin: 16
                      verticalCenter: parent.verticalCenter }
            text: root.menu.debug.text
            color: parent.tint
            font.pixelSize: Theme.smallSize
        }
        TapHandler { onTapped: root.menu.debug.ClosePopUp() }
    }
}
