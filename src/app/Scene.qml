// Everything on the canvas, from the back to the front: the backgrounds, the screens of `World.qml`, then the
// start-up's own screens, the menus and the toast over them.
import QtQuick
import Lurova.App
import Lurova.Core
import Lurova.Inbox
import Lurova.Kit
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
    // Built in slices as the app starts, rather than at once.
    property bool gradual: false

    anchors.fill: parent

    // Interface texts follow the language that the player state applies.
    Binding {
        target: Tr
        property: "turkish"
        value: root.player.language.turkish
    }

    // Backgrounds
    Wallpapers { intro: root.startup.intro }
    // The photo being read sits in the reading's background, behind the conversation.
    ExaminedPhoto {
        anchors.centerIn: parent
        readings: root.readings.photos
        backgroundUp: root.startup.intro.kahveFaliContent
    }
    SkyLayers { gyro: root.panels.gyro }

    // The screens under the start-up's own. As the app starts they are built in slices once the scene shows;
    // when that is the sign-in menu, only once it stands, so that its fade takes every frame it needs.
    Loader {
        id: world

        readonly property bool wanted: !root.gradual || root.visible && !root.startup.login.shown

        anchors.fill: parent
        asynchronous: root.gradual
        active: false
        onWantedChanged: if (wanted) active = true
        onActiveChanged: setSource(Qt.resolvedUrl("World.qml"), {
            player: root.player, services: root.services, chat: root.chat, presentation: root.presentation,
            inbox: root.inbox, readings: root.readings, panels: root.panels, games: root.games, home: root.home,
            startup: root.startup
        })
        Component.onCompleted: if (wanted) active = true
    }
    Timer {
        interval: Theme.duration
        running: root.visible && root.startup.login.shown && !world.active
        onTriggered: world.active = true
    }

    // Accounts, the store and start-up
    AccountScreen {
        authentication: root.startup.authentication
        deletion: root.startup.deletion
        login: root.startup.login
    }
    DeleteDataPanel { deletion: root.startup.deletion }
    CrashPanel { crash: root.startup.crash }
    LoginPanel {
        login: root.startup.login
        authentication: root.startup.authentication
    }
    StartupPanels {
        intro: root.startup.intro
        record: root.startup.record
        player: root.player.playerData
    }
    LoadingOverlay { overlay: root.services.loading }

    // Menus
    MenuLayer { manager: root.services.menus }
    GallerySheet { gallery: root.readings.gallery }

    // Adverts, banners and toasts
    WatchAdPanelView { panel: root.services.adverts.watchAdPanel }
    HouseAdvertView { adverts: root.services.houseAdverts }
    // The one toast, over everything, the sign-in screens too
    Toast { popUp: root.inbox.toast }
}
