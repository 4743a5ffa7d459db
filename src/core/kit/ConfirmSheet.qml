// The confirmation menu: a question, what it means, and the two answers.
import QtQuick
import Lurova.Kit

SlideSheet {
    id: root

    required property ConversationMenu menu

    objectName: "confirmSheet"
    onBack: menu.Cancel()

    Title {
        width: parent.width
        text: root.menu.titleText
        horizontalAlignment: Text.AlignHCenter
    }
    RichBody {
        width: parent.width
        visible: tagged !== ""
        tagged: root.menu.descreptionText
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }
    Column {
        width: parent.width
        topPadding: 4
        bottomPadding: 8
        spacing: Theme.gap

        GoldButton {
            objectName: "confirmAccept"
            width: parent.width
            text: Tr.t("Onayla", "Confirm")
            onClicked: root.menu.Accept()
        }
        OutlineButton {
            objectName: "confirmCancel"
            width: parent.width
            text: Tr.t("Vazgeç", "Cancel")
            onClicked: root.menu.Cancel()
        }
    }
}
