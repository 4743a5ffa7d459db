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
    // Without a menu the dim would only hold off every tap, whatever left the container shown.
    Item {
        objectName: "slideMenus"
        anchors.fill: parent
        visible: root.manager.slideMenuContent.shown && slides.count > 0

        Rectangle {
            anchors.fill: parent
            color: Theme.abyss
            opacity: root.manager.slideMenuContent.dim
        }
        InputShield {}
        Repeater {
            id: slides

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
