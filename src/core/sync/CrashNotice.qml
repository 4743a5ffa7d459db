// The refund's explanation, with a way to close it.
import QtQuick
import Lurova.Core
import Lurova.Kit

Notice {
    id: root

    required property CrashManager crash

    objectName: "crashPanel"
    art: "coin"
    title: Tr.t("Yarım kalan falın", "Your unfinished reading")
    message: root.crash.explanationText
    onDismissed: root.crash.closePanel()

    GoldButton {
        objectName: "crashPanelClose"
        width: parent.width
        text: Tr.t("Tamam", "All right")
        onClicked: root.crash.closePanel()
    }
}
