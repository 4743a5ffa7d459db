// Today's fortune rights: for each kind with a daily quota, the uses left and a way to open it.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Home
import Lurova.Kit

Column {
    id: root

    required property FalHakkiManager rights

    spacing: 12
    onVisibleChanged: if (visible) root.rights.updateUI()
    Component.onCompleted: root.rights.updateUI()

    Repeater {
        model: root.rights.rows

        Card {
            id: row

            required property var modelData
            required property int index

            width: root.width
            height: 104

            Rectangle {
                id: icon

                x: 18
                anchors.verticalCenter: parent.verticalCenter
                width: 68
                height: 68
                radius: width / 2
                color: Theme.faded(Theme.night, 0.7)

                Art {
                    anchors.centerIn: parent
                    width: 44
                    height: 44
                    name: row.modelData.icon
                }
            }
            Column {
                anchors.left: icon.right
                anchors.leftMargin: 16
                anchors.right: open.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                Title {
                    width: parent.width
                    text: row.modelData.title
                    font.pixelSize: 24
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                }
                Caption {
                    objectName: "rightsLeft" + row.index
                    width: parent.width
                    text: Tr.t("Bugün " + Math.max(0, row.modelData.remaining) + " / " + row.modelData.quota + " hakkın kaldı",
                               Math.max(0, row.modelData.remaining) + " of " + row.modelData.quota + " left today")
                    color: row.modelData.remaining > 0 ? Theme.turquoise : Theme.muted
                    font.pixelSize: Theme.captionSize
                    font.weight: Font.DemiBold
                }
            }
            OutlineButton {
                id: open

                objectName: "rightsOpen" + row.index
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: Tr.t("Aç", "Open")
                enabled: row.modelData.enabled
                onClicked: root.rights.FalAcButonu(row.index)
            }
        }
    }
}
