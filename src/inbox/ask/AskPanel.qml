// The ask-the-AI panel under the chat: a question of up to 200 characters, sent with the button or by leaving
// the field.
import QtQuick
import Lurova.Inbox
import Lurova.Kit

Item {
    id: root

    required property AskChatGPTMenu menu

    objectName: "askPanel"
    anchors.bottom: parent.bottom
    width: Theme.canvasWidth
    height: 550
    visible: menu.shown

    Connections {
        target: root.menu
        function onInputCleared() {
            question.text = ""
            question.editor.forceActiveFocus()
        }
    }

    Rectangle {
        anchors { fill: parent; bottomMargin: -Theme.radius }
        radius: 34
        border.color: Theme.faded(Theme.gold, 0.3)
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.raised }
            GradientStop { position: 0.7; color: Theme.night }
        }
    }
    // A tap beside the field leaves it, as on a phone: the question goes, or, with too few words, the panel
    // closes. Only the user's leaving counts; the focus the app moves elsewhere leaves an empty field open.
    InputShield {
        onPressed: {
            if (!question.editor.activeFocus)
                return
            root.forceActiveFocus()
            if (question.text.length === 0 && root.menu.shown && !root.menu.loading)
                root.menu.TrySendRequest(question.text)
        }
    }

    Column {
        x: Theme.margin + 8
        y: 34
        width: parent.width - 2 * x
        spacing: Theme.margin

        Overline {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.menu.inboxMode ? Tr.t("Falın hakkında sor", "Ask about your reading")
                                      : Tr.t("Lurova'ya sor", "Ask Lurova")
        }
        Title {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.menu.inboxMode ? Tr.t("Aklındaki soruyu yaz; cevabım gelen kutuna düşecek.",
                                             "Write your question; my answer will come to your inbox.")
                                      : Tr.t("Aklından geçeni yaz, birlikte bakalım.",
                                             "Write what is on your mind, and we will look together.")
            font.pixelSize: Theme.titleSize - 4
        }
        NoteBox {
            id: question

            objectName: "askQuestion"
            width: parent.width
            height: 190
            enabled: !root.menu.loading
            placeholderText: Tr.t("Sorun…", "Your question…")
            editor.onTextChanged: root.menu.OnValueChanged(question.text)
            // Leaving the field sends the question, or, with too few words, closes the panel.
            editor.onActiveFocusChanged: if (!question.editor.activeFocus && root.menu.shown
                                                 && !root.menu.loading && question.text.length > 0)
                                             root.menu.TrySendRequest(question.text)
        }
        Caption {
            objectName: "askRemaining"
            width: parent.width
            horizontalAlignment: Text.AlignRight
            text: root.menu.remaining
            color: root.menu.tooLong ? Theme.coral : Theme.muted
        }
        GoldButton {
            objectName: "askSend"
            width: parent.width
            visible: !root.menu.loading
            text: question.text.length >= 5 ? Tr.t("Sor", "Ask") : Tr.t("Vazgeç", "Never mind")
            onClicked: root.menu.TrySendRequest(question.text)
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.menu.loading
            spacing: Theme.gap

            Spinner { anchors.verticalCenter: parent.verticalCenter }
            Body {
                objectName: "askLoading"
                anchors.verticalCenter: parent.verticalCenter
                text: root.menu.loadingText
                color: Theme.gold
            }
        }
    }
}
