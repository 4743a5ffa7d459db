// Draws what a MenuManager holds open: its full-screen menus, then its slide menus over their dim.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit

Item {
    id: root

    required property MenuManager manager

    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Repeater {
        model: root.manager.content

        Loader {
            required property MenuContent menu

            width: root.width
            height: root.height
            visible: menu.active
            Component.onCompleted: setSource(menu.view, { menu: menu })
        }
    }
    Item {
        anchors.fill: parent
        visible: root.manager.slideMenuContent.shown

        Rectangle {
            anchors.fill: parent
            color: Theme.abyss
            opacity: root.manager.slideMenuContent.dim
        }
        InputShield {}
        Repeater {
            model: root.manager.slideMenuContent

            Loader {
                required property SlideMenuContent menu

                y: menu.lowered * root.height / 2
                width: root.width
                height: root.height
                visible: menu.active
                Component.onCompleted: setSource(menu.view, { menu: menu })
            }
        }
    }
}
