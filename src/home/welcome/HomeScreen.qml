// The home screen: the greeting, the sign card, the suggestions and the way into the chat on the summary
// page; the inbox and fortune-rights pages; the tabs that switch them.
import QtQuick
import Lurova.Chat
import Lurova.Home
import Lurova.Inbox
import Lurova.Kit

Item {
    id: root

    required property WelcomeScreen welcome
    required property BilgiEkraniManager info
    required property FalOyunOner suggestions
    required property FalHakkiManager fortuneRights
    required property TopBarSlideText ticker
    required property BilgiEkraniAciklamaPopUp explanations
    // The inbox's list, drawn on the inbox page in place of its summary card when given.
    property InboxManager inboxList: null
    required property ProfileEditor profileEditor
    required property InputFieldSuggestion cities
    required property HizliFalOyunManager quickMenu
    // The user's picture, in the edit view and the summary.
    property ProfilePhoto photo: null
    // The go-to-chat button's animation state, which its pointer events set.
    property SohbeteGecButtonsAnimatorHandler talkButtons: null
    // Room left at the top for the currency bars.
    property real topInset: 76

    objectName: "homeScreen"
    visible: welcome.shown
    anchors.fill: parent

    // A soft glow behind the page, faded in as the home screen starts.
    Rectangle {
        anchors.fill: parent
        opacity: 0.55 * root.welcome.backgroundOpacity
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.faded(Theme.violet, 0.75) }
            GradientStop { position: 0.55; color: Theme.faded(Theme.night, 0.1) }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    Ticker {
        x: Theme.margin
        y: root.topInset - 8
        width: parent.width - 2 * Theme.margin
        ticker: root.ticker
        visible: root.welcome.shown
    }
    Column {
        id: header

        x: Theme.margin
        y: root.topInset + 26
        width: parent.width - 2 * Theme.margin
        spacing: 6

        Title {
            objectName: "homeTitle"
            width: parent.width - adminIcons.width
            text: root.welcome.page === 0 ? root.welcome.greeting
                : root.welcome.page === 1 ? Tr.t("Gelen Kutusu", "Inbox") : Tr.t("Fal Hakları", "Fortune Rights")
            font.pixelSize: Theme.displaySize
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        Item {
            width: parent.width
            height: Math.max(message.height, renew.visible ? renew.height : 0)

            RichBody {
                id: message

                objectName: "homeMessage"
                width: parent.width - (renew.visible ? renew.width + 4 : 0)
                anchors.verticalCenter: parent.verticalCenter
                tagged: root.info.karsilamaMetni
                color: Theme.muted
                font.pixelSize: Theme.smallSize + 1
            }
            // Another greeting, on the summary page only.
            IconButton {
                id: renew

                objectName: "renewGreeting"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                visible: root.welcome.page === 0 && root.info.karsilamaMetni !== ""
                iconName: "autorenew"
                iconColor: Theme.muted
                text: Tr.t("Başka bir söz", "Another word")
                onClicked: root.info.KarsilamaMetniGuncelle()
            }
        }
    }

    // What administrators are told at a glance: readings waiting for an answer, and errors of the AI
    // service.
    Row {
        id: adminIcons

        objectName: "adminIcons"
        anchors.right: header.right
        y: header.y + 6
        spacing: 6

        Icon {
            objectName: "onlineFalMevcutIcon"
            visible: root.info.onlineFalMevcutIcon
            name: "hourglass_empty"
            color: Theme.gold
            Accessible.ignored: false
            Accessible.name: Tr.t("Yanıt bekleyen premium fallar var", "Premium readings are waiting")
        }
        Icon {
            objectName: "gptErrorIcon"
            visible: root.info.gptErrorIcon
            name: "error_outline"
            color: Theme.coral
            Accessible.ignored: false
            Accessible.name: Tr.t("Yapay zekâ servisi hata bildirdi", "The AI service reported errors")
        }
    }

    // The summary
    Column {
        objectName: "summaryPage"
        x: Theme.margin + root.welcome.pages.offsets[0] * root.width
        y: header.y + header.height + 24
        width: parent.width - 2 * Theme.margin
        spacing: 18
        visible: Math.abs(root.welcome.pages.offsets[0]) < 1

        SignCard {
            width: parent.width
            welcome: root.welcome
            info: root.info

            Tappable {
                objectName: "openProfile"
                anchors.fill: parent
                text: Tr.t("Profilim", "My profile")
                onClicked: root.welcome.profileShown = true
            }
        }
        Item {
            width: parent.width
            height: 28

            Overline {
                x: 4
                anchors.verticalCenter: parent.verticalCenter
                label: Tr.t("Sana özel", "For you")
            }
            // The fortune calendar, at its transits.
            Tappable {
                objectName: "openCalendar"
                anchors.right: allButton.left
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                height: 36
                width: calendarLabel.implicitWidth + 16
                text: Tr.t("Fal takvimi", "Fortune calendar")
                onClicked: root.welcome.ClenderButton()

                Caption {
                    id: calendarLabel

                    anchors.centerIn: parent
                    text: parent.text
                    color: Theme.gold
                    font.weight: Font.DemiBold
                }
            }
            Tappable {
                id: allButton

                objectName: "openQuickMenu"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                height: 36
                width: allLabel.implicitWidth + 16
                text: Tr.t("Tümü", "All")
                onClicked: root.quickMenu.shown = true

                Caption {
                    id: allLabel

                    anchors.centerIn: parent
                    text: parent.text
                    color: Theme.gold
                    font.weight: Font.DemiBold
                }
            }
        }
        SuggestionGrid {
            width: parent.width
            strip: root.suggestions
        }
        GoldButton {
            id: talkButton

            // At rest 0, under the pointer 1, held down 2; a large button plays them as negative numbers.
            readonly property int animation: root.talkButtons ? Math.abs(root.talkButtons.animatorState) : 0

            function follow() {
                if (root.talkButtons)
                    root.talkButtons.SetAnimatorState(pressed ? 2 : hovered ? 1 : 0)
            }

            objectName: "talkButton"
            width: parent.width
            text: Tr.t("Lurova ile konuş", "Talk to Lurova")
            scale: animation === 2 ? 0.97 : animation === 1 ? 1.02 : 1
            Behavior on scale { Ease { duration: Theme.quick } }
            onClicked: root.welcome.ButtonSohbeteGec()
            onHoveredChanged: follow()
            onPressedChanged: follow()
            onEnabledChanged: if (enabled && root.talkButtons) root.talkButtons.OnEnable()
            Component.onCompleted: {
                if (root.talkButtons) {
                    root.talkButtons.largeButtons = true
                    root.talkButtons.OnEnable()
                }
            }
        }
    }

    // The inbox
    Column {
        objectName: "inboxPage"
        x: Theme.margin + root.welcome.pages.offsets[1] * root.width
        y: header.y + header.height + 24
        width: parent.width - 2 * Theme.margin
        spacing: 14
        visible: Math.abs(root.welcome.pages.offsets[1]) < 1

        InboxPage {
            width: parent.width
            height: root.height - parent.y - tabs.height - 2 * Theme.margin - 12
            visible: root.inboxList !== null
            manager: root.inboxList
        }
        Card {
            width: parent.width
            height: 180
            visible: root.inboxList === null

            Column {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                spacing: 10

                Art {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 64
                    height: 64
                    name: "home-moon"
                }
                Body {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.info.inboxNotification ? Tr.t("Seni bekleyen yeni yorumlar var.", "New readings are waiting for you.")
                                                      : Tr.t("Okunmamış yorumun yok.", "You have no unread readings.")
                }
            }
        }
    }

    // The fortune rights
    FortuneRightsList {
        objectName: "fortuneRightsPage"
        x: Theme.margin + root.welcome.pages.offsets[2] * root.width
        y: header.y + header.height + 24
        width: parent.width - 2 * Theme.margin
        rights: root.fortuneRights
        visible: Math.abs(root.welcome.pages.offsets[2]) < 1
    }

    Tabs {
        id: tabs

        objectName: "homeTabs"
        x: Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        width: parent.width - 2 * Theme.margin
        titles: [Tr.t("Özet", "Summary"), Tr.t("Gelen Kutusu", "Inbox"), Tr.t("Fal Hakları", "Fortune Rights")]
        currentIndex: root.welcome.page
        dotIndex: root.info.inboxNotification ? 1 : -1
        onChosen: index => root.welcome.page = index
    }

    Loader {
        id: profile

        anchors.fill: parent
        // Below the currency bars.
        anchors.topMargin: 56
        active: root.welcome.profileShown
        visible: active
        sourceComponent: ProfileSummary {}
    }
    Binding {
        when: profile.item
        target: profile.item
        property: "welcome"
        value: root.welcome
    }
    Binding {
        when: profile.item
        target: profile.item
        property: "explanations"
        value: root.explanations
    }
    Binding {
        when: profile.item
        target: profile.item
        property: "editor"
        value: root.profileEditor
    }
    Binding {
        when: profile.item
        target: profile.item
        property: "photo"
        value: root.photo
    }

    Loader {
        id: edit

        anchors.fill: parent
        anchors.topMargin: 56
        active: root.profileEditor.editMode && root.welcome.shown
        visible: active
        sourceComponent: ProfileEdit {}
    }
    Binding {
        when: edit.item
        target: edit.item
        property: "editor"
        value: root.profileEditor
    }
    Binding {
        when: edit.item
        target: edit.item
        property: "cities"
        value: root.cities
    }
    Binding {
        when: edit.item
        target: edit.item
        property: "message"
        value: root.info.editMessage
    }
    Binding {
        when: edit.item
        target: edit.item
        property: "accountLine"
        value: root.welcome.accountLine
    }
    Binding {
        when: edit.item
        target: edit.item
        property: "photo"
        value: root.photo
    }

    Loader {
        id: quick

        anchors.fill: parent
        anchors.topMargin: 56
        active: root.quickMenu.shown && root.welcome.shown
        visible: active
        sourceComponent: QuickMenu {}
    }
    Binding {
        when: quick.item
        target: quick.item
        property: "menu"
        value: root.quickMenu
    }

    // Built only while shown, and faded in and out.
    Loader {
        id: notice

        readonly property bool shown: root.welcome.noticeShown

        anchors.fill: parent
        opacity: shown ? 1 : 0
        visible: active
        active: shown || opacity > 0

        Behavior on opacity { Ease {} }

        sourceComponent: Notice {
            id: card

            objectName: "homeNotice"
            art: "logo"

            GoldButton {
                width: parent.width
                text: Tr.t("Tamam", "OK")
                onClicked: card.dismissed()
            }
        }
    }
    Binding {
        when: notice.item
        target: notice.item
        property: "title"
        value: root.welcome.noticeTitle
    }
    Binding {
        when: notice.item
        target: notice.item
        property: "message"
        value: root.welcome.noticeText
    }
    Connections {
        target: notice.item
        ignoreUnknownSignals: true

        function onDismissed() { root.welcome.closeNotice() }
    }
}
