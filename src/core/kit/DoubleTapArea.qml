// Hands every tap on its parent to a DoubleTapButton, which tells the pairs.
import QtQuick
import Lurova.Kit

Item {
    id: root

    required property DoubleTapButton button

    anchors.fill: parent

    TapHandler { onTapped: root.button.click() }
}
