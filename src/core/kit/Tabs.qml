// A row of tabs in one pill. The tabs' object names are the bar's, followed by their index.
pragma ComponentBehavior: Bound
import QtQuick

Rectangle {
    id: root

    property list<string> titles
    property int currentIndex: 0
    // The tab that carries a dot, or -1.
    property int dotIndex: -1
    readonly property real tabWidth: (width - 2 * tabs.x) / Math.max(1, titles.length)

    signal chosen(int index)

    implicitWidth: 460
    implicitHeight: 72
    radius: height / 2
    color: Theme.surface
    border.color: Theme.faded(Theme.text, 0.08)

    Rectangle {
        x: tabs.x + root.currentIndex * root.tabWidth
        y: tabs.y
        width: root.tabWidth
        height: tabs.height
        radius: height / 2
        color: Theme.raised
        visible: root.currentIndex >= 0

        Behavior on x { Ease {} }
    }
    Row {
        id: tabs

        x: 8
        y: 8
        height: root.height - 2 * y

        Repeater {
            model: root.titles.length

            Tappable {
                id: tab

                required property int index

                objectName: root.objectName + index
                width: root.tabWidth
                height: tabs.height
                radius: height / 2
                text: root.titles[index] ?? ""
                checked: index === root.currentIndex
                Accessible.role: Accessible.PageTab
                onClicked: root.chosen(index)

                Caption {
                    anchors.centerIn: parent
                    text: tab.text
                    color: tab.index === root.currentIndex ? Theme.gold : Theme.muted
                    font.weight: Font.DemiBold

                    Rectangle {
                        x: parent.width + 4
                        width: 9
                        height: 9
                        radius: 5
                        color: Theme.gold
                        visible: tab.index === root.dotIndex
                    }
                }
            }
        }
    }
}
