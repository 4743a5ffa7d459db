// Builds its content when it is first `shown`, fades it in, and drops it again after fading it out.
// The content fills the canvas unless it is given other anchors. A content that needs outer objects is a
// `page` of its own (`Qt.resolvedUrl`, beside the caller), given them as `pageProperties`.
import QtQuick

Loader {
    property bool shown: false
    property url page
    property var pageProperties: ({})

    anchors.fill: parent
    opacity: shown ? 1 : 0
    visible: active
    active: shown || opacity > 0

    Behavior on opacity { Ease {} }

    onActiveChanged: {
        if (active && String(page) !== "")
            setSource(page, pageProperties)
    }
}
