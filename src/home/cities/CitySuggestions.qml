// The two cities offered for a birth-city field; the first sits next to the field, the second further out.
import QtQuick
import Lurova.Kit
import Lurova.Home

Item {
    id: root

    property InputFieldSuggestion field
    property bool above: false
    property real fieldHeight: 58
    readonly property real step: 52 + Theme.gap
    readonly property var labels: field ? field.labels : []

    // Where the last press or move fell, whichever item took it: a finger on a phone never hovers.
    PointerWatch { id: pointer }

    // Back from the on-screen keyboard, which may have swallowed the tap on a suggestion.
    Connections {
        target: root.Window.window
        function onActiveChanged() {
            if (root.Window.window?.active && root.field)
                root.field.focusReturned(first.mapToItem(null, 0, 0, first.width, first.height),
                                         second.visible ? second.mapToItem(null, 0, 0, second.width, second.height)
                                                        : Qt.rect(0, 0, 0, 0),
                                         pointer.lastPosition)
        }
    }

    OutlineButton {
        id: first

        objectName: "suggestion0"
        width: root.width
        text: root.labels.length > 0 ? root.labels[0] : ""
        iconName: "location_on"
        y: root.above ? -root.step : root.fieldHeight + Theme.gap
        onClicked: root.field.ClickSuggestionButton(0)
    }
    OutlineButton {
        id: second

        objectName: "suggestion1"
        visible: root.labels.length > 1
        width: root.width
        text: visible ? root.labels[1] : ""
        iconName: "location_on"
        y: root.above ? -2 * root.step : root.fieldHeight + Theme.gap + root.step
        onClicked: root.field.ClickSuggestionButton(1)
    }
}
