// Builds its content when it is first `shown`, fades it in, and drops it again after fading it out.
// The content fills the canvas unless it is given other anchors.
import QtQuick

Loader {
    property bool shown: false

    anchors.fill: parent
    opacity: shown ? 1 : 0
    visible: active
    active: shown || opacity > 0

    Behavior on opacity { Ease {} }
}
