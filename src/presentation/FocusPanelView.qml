// The whole message at once: its photo or three cards, a mini video with captions, the text, and the large
// text form with its three sizes. Tapping outside or Escape closes it.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit
import Lurova.Presentation

Item {
    id: root

    required property PanelShowWholeTextManager panel

    anchors.fill: parent

    // As a Reveal does it: built when first shown, faded in, and dropped after fading out.
    Loader {
        readonly property bool shown: root.panel.open

        anchors.fill: parent
        opacity: shown ? 1 : 0
        visible: active
        active: shown || opacity > 0
        Component.onCompleted: setSource("FocusPanelPage.qml", { panel: root.panel })

        Behavior on opacity { Ease {} }
    }

    PhotoZoomView { panel: root.panel.photoView }
}
