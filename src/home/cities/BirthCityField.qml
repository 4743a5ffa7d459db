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

    // A name typed in full picks its city at once, and the suggestions make way: this says which city it is.
    Row {
        objectName: "birthCityChosen"
        y: root.above ? -height - Theme.gap : box.height + Theme.gap
        spacing: 6
        visible: !root.field.shown && root.field.selectedName !== ""
                 && Markup.lower(root.field.selectedName, Tr.turkish) === Markup.lower(box.text.trim(), Tr.turkish)

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "check_circle"
            size: 20
            color: Theme.turquoise
        }
        Caption {
            anchors.verticalCenter: parent.verticalCenter
            text: Tr.t(root.field.selectedName + " seçildi", root.field.selectedName + " chosen")
            color: Theme.turquoise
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
