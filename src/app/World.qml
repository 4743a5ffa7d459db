// The screens under the start-up's own, from the back to the front: the chat with its panels and games, the
// readings, the home screens and the interview, the top bar and the inbox's pop-ups.
import QtQuick
import Lurova.App
import Lurova.Chat
import Lurova.Core
import Lurova.Home
import Lurova.Inbox
import Lurova.Kit
import Lurova.Minigames
import Lurova.Presentation as Presentation
import Lurova.Readings

Item {
    id: root

    required property StateWiring player
    required property ServiceWiring services
    required property ChatWiring chat
    required property PresentationWiring presentation
    required property InboxWiring inbox
    required property ReadingWiring readings
    required property PanelWiring panels
    required property GameWiring games
    required property HomeWiring home
    required property StartupWiring startup

    // A screen that no start shows, built in slices once the start's own screens are up.
    component Later: Loader {
        property url page
        property var pageProperties: ({})

        anchors.fill: parent
        asynchronous: true
        Component.onCompleted: setSource(page, pageProperties)
    }

    // The chat, with the panels that open under it
    // Panels and games are built when they open.
    Loader {
        anchors.bottom: parent.bottom
        active: root.readings.tarot.open
        onActiveChanged: if (active) setSource(Qt.resolvedUrl("../Readings/TarotPanel.qml"), { picker: root.readings.tarot })
    }
    SpinWheelView {
        anchors.bottom: parent.bottom
        wheel: root.panels.wheel
        footRoom: root.answersFoot
    }
    ModePickerView {
        anchors.bottom: parent.bottom
        picker: root.panels.modePicker
        footRoom: root.answersFoot
    }
    // The cameras start their media back end as they are built, so they wait until they are opened.
    Loader {
        anchors.bottom: parent.bottom
        active: root.readings.camera.active
        onActiveChanged: if (active) setSource(Qt.resolvedUrl("../Readings/ChatCameraView.qml"), { camera: root.readings.camera })
    }
    Presentation.ConversationView {
        id: conversation

        screen: root.presentation.screen
        chat: root.chat.manager
        scroller: root.services.scroller
    }
    // The way back to the home screen, beside the chat's bottom buttons.
    IconButton {
        objectName: "homeButton"
        x: Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin + 4
        visible: root.chat.manager.isChatScreenActive && root.startup.intro.panel === IntroManager.None
                 && root.presentation.screen.bottomButtons.shown
        iconName: "home"
        iconColor: Theme.gold
        text: Tr.t("Ana ekran", "Home")
        onClicked: root.chat.manager.BackToInfotmationScreen()
    }
    // The games, in the room the column makes above the answers: their tops stay where the column ends, their
    // feet a gap above the answers, so that every answer stays in sight. While a game is open its foot only
    // rises, so that the board keeps its size as the answers come and go. Each is built when it opens.
    // The chat's no-network notice, when it shows, stands over the answers and stays in sight too.
    readonly property real answersFoot: conversation.height - conversation.answersTop + Theme.gap
                                        + (root.chat.manager.internetPanelShown ? Theme.touch + Theme.gap : 0)
    readonly property bool gameOpen: root.games.blockPuzzle.host.open || root.games.dots.host.open
                                     || root.games.runner.host.open || root.games.numbers.host.open
    // A game opens with room kept for an answer that wraps onto a second line, so that Lurova's comments do
    // not shrink the board under the player's finger.
    readonly property real wrapRoom: 34
    property real gameFoot: answersFoot
    onAnswersFootChanged: if (!gameOpen || answersFoot > gameFoot) gameFoot = answersFoot
    onGameOpenChanged: gameFoot = answersFoot + (gameOpen ? wrapRoom : 0)
    Loader {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.gameFoot
        width: Theme.canvasWidth
        height: 620 - root.gameFoot
        active: root.games.blockPuzzle.host.open
        onActiveChanged: if (active) setSource(Qt.resolvedUrl("../Minigames/BlockPuzzleView.qml"), { puzzle: root.games.blockPuzzle })
    }
    Loader {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.gameFoot
        width: Theme.canvasWidth
        height: 550 - root.gameFoot
        active: root.games.dots.host.open
        onActiveChanged: if (active) setSource(Qt.resolvedUrl("../Minigames/DotsView.qml"), { game: root.games.dots })
        // The game takes the keys once it is there.
        onLoaded: (item as Item).forceActiveFocus()
    }
    Loader {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.gameFoot
        width: Theme.canvasWidth
        height: 650 - root.gameFoot
        active: root.games.runner.host.open
        onActiveChanged: if (active) setSource(Qt.resolvedUrl("../Minigames/RunnerView.qml"), { game: root.games.runner })
        // The game takes the keys once it is there.
        onLoaded: (item as Item).forceActiveFocus()
    }
    Loader {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.gameFoot
        width: Theme.canvasWidth
        height: 620 - root.gameFoot
        active: root.games.numbers.host.open
        onActiveChanged: if (active) setSource(Qt.resolvedUrl("../Minigames/NumberBricksView.qml"), { game: root.games.numbers })
        // The game takes the keys once it is there.
        onLoaded: (item as Item).forceActiveFocus()
    }
    // In the room the column makes above the answers.
    ScratchQuizPanel {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: conversation.height - conversation.answersTop + Theme.gap
        quiz: root.readings.scratchQuiz
        roomMade: root.chat.manager.column.screenShifted
        wheelChart: root.home.wheelChart
        profilePhoto: root.home.photo.picture
    }

    // Readings under and over the chat
    OnlineFalPanelView { panel: root.readings.online }
    AskPanel { menu: root.inbox.ask }

    // Activity panels
    FortuneCalendarPanel { calendar: root.readings.calendar }
    Later {
        page: Qt.resolvedUrl("../Readings/DicePanelView.qml")
        pageProperties: ({ dice: root.panels.dice })
    }
    Loader {
        anchors.fill: parent
        active: root.panels.cups.open
        onActiveChanged: if (active) setSource(Qt.resolvedUrl("../Readings/CupPanelView.qml"), { game: root.panels.cups })
    }
    Loader {
        anchors.fill: parent
        active: root.panels.cardSwipe.open
        onActiveChanged: if (active) setSource(Qt.resolvedUrl("../Readings/CardSwipeView.qml"), { deck: root.panels.cardSwipe })
    }
    Later {
        page: Qt.resolvedUrl("../Readings/StackingView.qml")
        pageProperties: ({ game: root.panels.stacking })
    }
    Later {
        page: Qt.resolvedUrl("../Readings/AffirmationPanel.qml")
        pageProperties: ({ panel: root.panels.affirmation })
    }
    Later {
        page: Qt.resolvedUrl("../Readings/PointerBoard.qml")
        pageProperties: ({ board: root.panels.tamua })
    }
    Later {
        page: Qt.resolvedUrl("../Readings/CleansingPanel.qml")
        pageProperties: ({ panel: root.panels.cleansing })
    }
    Later {
        page: Qt.resolvedUrl("../Readings/FingerSwipePanel.qml")
        pageProperties: ({ panel: root.panels.fingerSwipe })
    }
    Later {
        page: Qt.resolvedUrl("../Readings/BookPanel.qml")
        pageProperties: ({ book: root.panels.book })
    }

    // Games: they draw under the chat, and take the back key before it.
    BlockPuzzleBackKey { puzzle: root.games.blockPuzzle }

    // The home screens and the interview
    HomeScreen {
        welcome: root.home.welcome
        info: root.home.info
        suggestions: root.home.suggestions
        fortuneRights: root.home.fortuneRights
        ticker: root.home.ticker
        explanations: root.home.explanations
        inboxList: root.inbox.list
        profileEditor: root.home.profile
        cities: root.home.citySuggestions
        quickMenu: root.home.quickMenu
        photo: root.home.photo
        talkButtons: root.chat.talkButtons
        onAccountRequested: root.startup.authentication.accountScreen = true
    }
    Loader {
        anchors.fill: parent
        active: root.home.camera.active
        onActiveChanged: if (active) setSource(Qt.resolvedUrl("../Home/ProfilePhotoCameraView.qml"), { camera: root.home.camera })
    }
    InterviewPanel {
        interview: root.home.interview
        birthCity: root.home.birthCity
    }

    // The top bar
    Item {
        objectName: "currencyBars"
        // The interview and the camera take the whole screen.
        visible: root.startup.intro.panel === IntroManager.None && !root.home.interview.active
                 && !root.home.camera.active && !root.readings.online.open && !root.readings.gallery.open
        x: Theme.margin
        // Over the chat the scroller slides it away while the user reads back, and brings it again.
        y: root.chat.manager.isChatScreenActive && !root.presentation.screen.topBarShown ? -height - Theme.margin
                                                                                           : Theme.margin
        Behavior on y { Ease {} }
        width: parent.width - 2 * Theme.margin
        height: 44

        CurrencyBar {
            objectName: "goldBar"
            bar: root.services.goldBar
            onTapped: root.startup.openStore()
        }
        IconButton {
            id: accountButton

            objectName: "accountButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            // In the chat it takes turns with the inbox-news logo while the inbox holds news.
            readonly property bool inChat: root.chat.manager.isChatScreenActive
            // The bar panel keeps the home screen's logo hidden while it is open.
            visible: root.startup.intro.panel === IntroManager.None
                     && (!inChat || root.chat.manager.topMenuLogo === 1) && root.readings.bars.infoLogoShown
            transform: Scale {
                origin.x: 24
                xScale: accountButton.inChat ? root.chat.manager.topMenuLogoScale : 1
            }
            iconName: "person"
            text: Tr.t("Profilim", "My profile")
            onClicked: {
                if (inChat)
                    root.chat.manager.BackToInfotmationScreen()
                root.home.welcome.profileShown = true
            }
        }
        // The administrators' control panel, beside the diamonds on the home screen.
        IconButton {
            objectName: "controlPanelButton"
            anchors.right: diamonds.left
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            visible: root.home.welcome.shown && root.home.info.kontrolPaneliButonu
            iconName: "tune"
            iconColor: Theme.gold
            text: Tr.t("Kontrol Paneli", "Control panel")
            onClicked: root.inbox.openControlPanel()
        }
        CurrencyBar {
            id: diamonds

            objectName: "diamondBar"
            anchors.right: parent.right
            bar: root.services.diamondBar
            onTapped: root.startup.openStore()
        }
    }

    // The update and rating prompts, over the chat as it opens
    Later {
        page: Qt.resolvedUrl("../Home/StorePromptView.qml")
        pageProperties: ({ prompts: root.home.welcome.prompts, goldBar: root.services.goldBar,
                           diamondBar: root.services.diamondBar })
    }

    // The readings that take the whole screen
    PercentilePanel { bars: root.readings.bars }
    ScratchCardPanel { card: root.readings.scratch }

    // The focus and video panels
    Presentation.FocusPanelView { panel: root.presentation.screen.focus }
    Presentation.PhotoPagerView { panel: root.presentation.screen.pager }
    Later {
        page: Qt.resolvedUrl("../Presentation/VideoPanelView.qml")
        pageProperties: ({ panel: root.presentation.screen.video })
    }

    // The inbox's pop-ups, reviews and administration
    // Beside the chat's bottom buttons, under the answers, where it covers no words.
    InboxStrip {
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin + 6
        strip: root.inbox.strip
    }
    Binding {
        target: root.inbox.strip
        property: "shown"
        value: !root.home.welcome.shown
    }
    ReadyBanner { banner: root.inbox.banner }
    Binding {
        target: root.inbox.banner
        property: "chatScreenActive"
        value: !root.home.welcome.shown
    }
}
