// Builds its content when it is first `shown` (or `prepared`), fades it in, and drops it again after fading it out.
// The content fills the canvas unless it is given other anchors. A content that needs outer objects is a
// `page` of its own (`Qt.resolvedUrl`, beside the caller), given them as `pageProperties`.
import QtQuick

Loader {
    property bool shown: false
    // Built ahead, hidden, when it is likely to be shown soon, so that it shows at once when it is.
    property bool prepared: false
    property url page
    property var pageProperties: ({})

    anchors.fill: parent
    opacity: shown ? 1 : 0
    visible: shown || opacity > 0
    // As it fades out it takes no more taps: they are for the screen under it.
    enabled: shown
    active: shown || prepared || opacity > 0

    Behavior on opacity { Ease {} }

    onActiveChanged: build()
    // Shown or prepared from the start, it is active before any change.
    Component.onCompleted: build()

    function build() {
        if (active && String(page) !== "" && !item)
            setSource(page, pageProperties)
    }
}
