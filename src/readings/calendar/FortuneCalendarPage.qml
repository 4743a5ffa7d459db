// The open calendar: the five categories, this month's days from Monday, and the chosen day's reading
// appearing letter by letter. The colours follow the category.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit
import Lurova.Readings

Item {
    id: root

    required property FortuneClender calendar

    // Each category's glow, its panel colour, the colour of a chosen day, and its sign.
    readonly property var looks: [
        { glow: "#E8C170", back: "#1B1438", day: "#3B2A78", icon: "calendar-transit" },
        { glow: "#9B7BFF", back: "#191242", day: "#3A2A80", icon: "calendar-spirit" },
        { glow: "#F29CC8", back: "#23132F", day: "#5A2A5C", icon: "calendar-beauty" },
        { glow: "#4FD1C5", back: "#0F1D2C", day: "#1F5C63", icon: "calendar-health" },
        { glow: "#F2877B", back: "#24131E", day: "#5E2A33", icon: "calendar-activity" }
    ]
    readonly property var look: looks[calendar.currentMenu] ?? looks[0]
    readonly property real dim: calendar.dimmed ? 0.3 : 1
    readonly property var categoryNames: [Tr.t("Transit", "Transit"), Tr.t("Maneviyat", "Spirit"),
                                          Tr.t("Güzellik", "Beauty"), Tr.t("Sağlık", "Health"),
                                          Tr.t("Aktivite", "Activity")]
    readonly property var weekdays: Tr.turkish ? ["Pt", "Sa", "Ça", "Pe", "Cu", "Ct", "Pz"]
                                               : ["Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"]

    objectName: "calendarPanel"
    anchors.fill: parent
    clip: true

    BackHandler { onActivated: root.calendar.ClickExitButton() }

    Rectangle {
        objectName: "calendarBackground"
        anchors.fill: parent
        radius: Theme.radius
        color: root.look.back
        border.color: Theme.faded(root.look.glow, 0.45)
        Behavior on color { ColorAnimation { duration: 500 } }
        Behavior on border.color { ColorAnimation { duration: 500 } }
        MouseArea { anchors.fill: parent }
    }
    // The category's sign, large and faint, pulsing once at each change.
    Art {
        id: backdrop

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: -30
        width: 300
        height: 300
        name: root.look.icon
        opacity: 0.07
        Connections {
            target: root.calendar
            function onMenuChanged() { pulse.restart() }
        }
        NumberAnimation on scale { id: pulse; from: 1.25; to: 1; duration: 850; easing.type: Easing.OutCubic }
    }

    Title {
        id: title

        objectName: "calendarTitle"
        x: Theme.margin
        y: Theme.margin
        text: root.calendar.title
        color: root.look.glow
        font.pixelSize: Theme.titleSize
        font.letterSpacing: 2
        Behavior on color { ColorAnimation { duration: 500 } }
    }
    Caption {
        anchors.left: title.left
        anchors.top: title.bottom
        text: root.calendar.monthTitle
    }
    IconButton {
        objectName: "calendarExit"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: title.verticalCenter
        width: Theme.touch
        height: Theme.touch
        iconName: "close"
        text: Tr.t("Takvimi kapat", "Close the calendar")
        onClicked: root.calendar.ClickExitButton()
    }

    // The five categories; the chosen one stands a little higher.
    Row {
        id: tabs

        anchors.horizontalCenter: parent.horizontalCenter
        y: title.y + 86
        spacing: 8
        opacity: root.dim
        Behavior on opacity { Ease { duration: 500 } }

        Repeater {
            model: 5

            Tappable {
                id: tab

                required property int index
                readonly property bool chosen: root.calendar.currentMenu === index
                readonly property var tabLook: root.looks[index]

                objectName: "calendarCategory" + index
                width: 84
                height: 78
                topPadding: 10
                y: chosen ? -15.5 : 0
                text: root.categoryNames[index]
                onClicked: root.calendar.ClickButton(index, false)

                Behavior on y { Ease { duration: 500 } }

                background: Rectangle {
                    radius: 16
                    color: tab.chosen ? Theme.faded(tab.tabLook.glow, 0.16) : Theme.faded(Theme.raised, 0.7)
                    border.color: tab.chosen ? tab.tabLook.glow : Theme.line
                    border.width: tab.chosen ? 2 : 1
                }
                contentItem: Column {
                    spacing: 4
                    Art {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 34
                        height: 34
                        name: tab.tabLook.icon
                    }
                    Caption {
                        width: tab.width - 8
                        anchors.horizontalCenter: parent.horizontalCenter
                        horizontalAlignment: Text.AlignHCenter
                        text: tab.text
                        font.pixelSize: 12
                        color: tab.chosen ? Theme.text : Theme.muted
                        elide: Text.ElideRight
                        wrapMode: Text.NoWrap
                    }
                }
            }
        }
    }

    Column {
        id: month

        x: Theme.margin
        anchors.top: tabs.bottom
        anchors.topMargin: 22
        width: parent.width - 2 * Theme.margin
        spacing: 6
        opacity: root.dim
        Behavior on opacity { Ease { duration: 500 } }

        Row {
            Repeater {
                model: root.weekdays
                Caption {
                    required property string modelData
                    width: month.width / 7
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData
                    font.pixelSize: 13
                }
            }
        }
        Grid {
            columns: 7

            Repeater {
                model: root.calendar.cells.length

                Item {
                    id: cell

                    required property int index
                    readonly property var day: root.calendar.cells[index] ?? ({})

                    objectName: "calendarDay" + index
                    width: month.width / 7
                    height: width * 0.86

                    Rectangle {
                        objectName: "DayElementFrame"
                        anchors.fill: parent
                        anchors.margins: 3
                        radius: 12
                        color: cell.day.selected ? root.look.day : Qt.rgba(0, 0, 0, 0.2)
                        border.color: cell.day.selected ? root.look.glow : Theme.faded(root.look.glow, 0.15)
                        Behavior on color { ColorAnimation { duration: 500 } }
                    }
                    Body {
                        anchors.centerIn: parent
                        text: cell.day.day ?? ""
                        font.pixelSize: Theme.smallSize
                        font.weight: cell.day.today ? Font.Bold : Font.Normal
                        color: cell.day.inMonth ? Theme.text : Theme.faded(Theme.muted, 0.35)
                    }
                    // Today's mark.
                    Rectangle {
                        visible: cell.day.today ?? false
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 8
                        width: 6
                        height: 6
                        radius: 3
                        color: root.look.glow
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: cell.day.inMonth ?? false
                        onClicked: root.calendar.tapCell(cell.index)
                        Accessible.role: Accessible.Button
                        Accessible.name: String(cell.day.day ?? "")
                    }
                }
            }
        }
    }

    // The chosen day's reading.
    Card {
        anchors.top: month.bottom
        anchors.topMargin: Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        border.color: Theme.faded(root.look.glow, 0.35)

        Overline {
            id: dayTitle

            x: Theme.margin
            y: Theme.margin
            label: String(root.calendar.cells[root.calendar.selectedIndex]?.day ?? "") + " "
                   + root.calendar.monthTitle
        }
        Flickable {
            id: reading

            anchors.fill: parent
            anchors.margins: Theme.margin
            anchors.topMargin: dayTitle.y + dayTitle.height + Theme.gap
            contentHeight: text.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            RichBody {
                id: text

                objectName: "calendarText"
                width: reading.width
                tagged: root.calendar.fortuneText
                font.pixelSize: Theme.textSize
                onHeightChanged: reading.contentY = Math.max(0, height - reading.height)
            }
        }
    }
}
