// Takes Escape and the back key while it is visible and no other handler is drawn in front of it.
import QtQuick

Item {
    id: root

    signal activated

    Component.onCompleted: BackStack.add(root)
    Component.onDestruction: BackStack.remove(root)
}
