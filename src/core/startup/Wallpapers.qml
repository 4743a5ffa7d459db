// The moving backgrounds behind every screen: the veiled sky of the home screens, the chat video and the
// coffee reading's steam. The tilting sky of the chat and the interview is the readings' own. Only the one
// shown moves.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Core
import Lurova.Kit

Item {
    id: root

    required property IntroManager intro

    anchors.fill: parent

    NightSky {}

    // The home screens' background: a violet glow that breathes.
    Rectangle {
        objectName: "editWallpaper"
        anchors.fill: parent
        visible: opacity > 0
        opacity: root.intro.wallpaper === IntroManager.Edit ? 1 : 0
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.faded(Theme.violet, glow.level) }
            GradientStop { position: 0.6; color: "transparent" }
        }

        Behavior on opacity { Ease {} }

        // The home screens' clip under the glow; it holds its first picture unless the quality is normal.
        Clip {
            objectName: "editVideoClip"
            anchors.fill: parent
            opacity: 0.6
            visible: name !== "" && root.intro.wallpaper === IntroManager.Edit
            paused: !root.intro.editVideoPlays
            name: root.intro.editClip
        }
        QtObject {
            id: glow

            property real level: 0.35
        }
        NumberAnimation {
            target: glow
            property: "level"
            from: 0.25
            to: 0.55
            duration: 4000
            loops: Animation.Infinite
            easing.type: Easing.InOutSine
            running: root.intro.wallpaper === IntroManager.Edit
        }
    }

    // The chat video, when the player chose it, and the coffee reading's own background.
    Rectangle {
        objectName: "chatVideoWallpaper"
        anchors.fill: parent
        visible: opacity > 0
        opacity: root.intro.chatVideo && (root.intro.wallpaper === IntroManager.Chat
                                           || root.intro.wallpaper === IntroManager.KahveFali) ? 1 : 0
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.faded(Theme.teal, 0.55) }
            GradientStop { position: 1; color: Theme.faded(Theme.night, 0.2) }
        }

        Behavior on opacity { Ease {} }

        // The chat's own clip, or the coffee reading's while its background is up.
        Clip {
            objectName: "chatVideoClip"
            anchors.fill: parent
            visible: name !== ""
            name: root.intro.chatClip
        }
    }

    Item {
        objectName: "kahveFaliContent"
        anchors.fill: parent
        visible: root.intro.kahveFaliContent

        Art {
            anchors.centerIn: parent
            width: 220
            height: 220
            opacity: 0.35
            name: "advert-cup"
        }
    }
}
