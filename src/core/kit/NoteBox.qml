// An input of several lines that scrolls as it fills.
import QtQuick
import QtQuick.Templates as T

InputFrame {
    id: root

    property alias text: area.text
    property alias editor: area
    property string placeholderText

    implicitWidth: 300
    implicitHeight: 180
    active: area.activeFocus
    hint: area.length === 0 ? placeholderText : ""

    Flickable {
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds

        T.TextArea.flickable: T.TextArea {
            id: area

            padding: Theme.margin
            topPadding: 17
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            color: Theme.text
            selectionColor: Theme.amethyst
            selectedTextColor: Theme.night
            selectByMouse: true
            font.family: Theme.textFont
            font.pixelSize: Theme.textSize
            Accessible.name: root.placeholderText
            // Tab leaves for the next control instead of typing a tab.
            Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
        }
    }
}
