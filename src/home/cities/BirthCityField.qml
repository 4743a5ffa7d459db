// A birth-city input: the two cities that its text begins sit next to it, above or below, as buttons.
import QtQuick
import Lurova.Kit
import Lurova.Home

Item {
    id: root

    required property InputFieldSuggestion field
    property bool above: root.field.defaultPosition === InputFieldSuggestion.DefaultPosition.ust
    property string placeholderText: Tr.t("Doğduğun şehir", "The city you were born in")

    implicitWidth: 300
    implicitHeight: box.implicitHeight

    TextBox {
        id: box
        objectName: "birthCity"
        width: parent.width
        placeholderText: root.placeholderText
        onTextEdited: root.field.ValueChanged(text)
        Component.onCompleted: {
            root.field.activated()
            text = root.field.text
        }
    }

    Connections {
        target: root.field
        function onTextChanged() {
            if (box.text !== root.field.text)
                box.text = root.field.text
        }
    }

    Reveal {
        id: offered

        shown: root.field.shown
        anchors.fill: undefined
        width: root.width
        z: 1
        source: "CitySuggestions.qml"
    }
    Binding { target: offered.item; property: "field"; value: root.field; when: offered.item !== null }
    Binding { target: offered.item; property: "above"; value: root.above; when: offered.item !== null }
    Binding { target: offered.item; property: "fieldHeight"; value: box.height; when: offered.item !== null }
}
