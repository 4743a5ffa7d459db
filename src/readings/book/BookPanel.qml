// The book of the "tefeul" reading: the message printed on an open book, whose turning sheet shows the old
// page and the new one at once. The camera eases between its three places; a drag turns, a tap zooms.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit
import Lurova.Readings

Item {
    id: root

    required property BookManager book
    readonly property BookController controller: book.bookController

    readonly property int spreadWidth: 470
    readonly property int spreadHeight: 330
    readonly property int pageWidth: spreadWidth / 2
    // Canvas units per unit of the camera's sideways move.
    readonly property real cameraReach: 60

    // One of the controller's two pictures.
    function picture(which: int): Item {
        return which === 0 ? currentPicture : nextPicture
    }

    objectName: "bookPanel"
    anchors.fill: parent
    visible: book.shown

    InputShield {}

    // The two pictures that the page content draws into; the one the content does not draw into keeps
    // what it last held. They lie under the background, and the page surfaces show them.
    ShaderEffectSource {
        id: currentPicture

        width: root.spreadWidth
        height: root.spreadHeight
        sourceItem: content
        hideSource: true
        live: root.controller.cameraTarget === 0
    }
    ShaderEffectSource {
        id: nextPicture

        width: root.spreadWidth
        height: root.spreadHeight
        sourceItem: content
        hideSource: true
        live: root.controller.cameraTarget === 1
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#2B1D55" }
            GradientStop { position: 1; color: Theme.night }
        }
    }
    NightSky { opacity: 0.4 }

    // What the pages carry, drawn only into the two pictures below.
    Item {
        id: content

        width: root.spreadWidth
        height: root.spreadHeight

        // The opening spread.
        Item {
            anchors.fill: parent
            visible: root.book.shownPage === 0

            BookPaper {
                width: root.pageWidth
                height: root.spreadHeight

                Art {
                    anchors.centerIn: parent
                    width: 150
                    height: 210
                    name: root.book.currentView === BookManager.Notepad ? "notepad-cover" : "book-cover"
                }
            }
            BookPaper {
                x: root.pageWidth
                width: root.pageWidth
                height: root.spreadHeight

                Column {
                    anchors.centerIn: parent
                    width: parent.width - 40
                    spacing: 14

                    Art {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 160
                        height: 64
                        name: "book-ornament"
                    }
                    Title {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        color: "#3B2A78"
                        text: Tr.t("Tefeül Kitabı", "The Book of Omens")
                    }
                    Caption {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        color: "#6B5A8E"
                        text: Tr.t("Sayfalar senin için açılıyor", "The pages open for you")
                    }
                }
            }
        }

        // The message on two pages.
        Item {
            anchors.fill: parent
            visible: root.book.shownPage === 1

            Repeater {
                model: [root.book.firstPageText, root.book.secondPageText]

                BookPaper {
                    id: page

                    required property int index
                    required property string modelData

                    x: index * root.pageWidth
                    width: root.pageWidth
                    height: root.spreadHeight

                    RichBody {
                        x: 22
                        y: 26
                        width: parent.width - 44
                        height: parent.height - 60
                        color: "#2A2052"
                        font.family: Theme.titleFont
                        font.pixelSize: 17
                        elide: Text.ElideRight
                        tagged: page.modelData
                    }
                    Caption {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 10
                        color: "#6B5A8E"
                        text: page.index + 1
                    }
                }
            }
        }
    }

    Item {
        id: camera

        anchors.fill: parent
        opacity: root.book.exit ? 0 : 1
        scale: 10 / root.book.camera.z
        transform: Translate {
            x: -root.book.camera.x * root.cameraReach
            y: root.book.camera.y * root.cameraReach
        }

        Behavior on opacity { NumberAnimation { duration: 450 } }

        Item {
            id: spread

            objectName: "bookSpread"
            x: (root.width - root.spreadWidth) / 2
            width: root.spreadWidth
            height: root.spreadHeight
            y: root.book.exit ? 440 : 380

            Behavior on y { NumberAnimation { duration: 450; easing.type: Easing.InQuad } }

            // The cover under the pages.
            Rectangle {
                anchors.fill: parent
                anchors.margins: -12
                radius: 10
                color: "#3B2A78"
                border.color: Theme.gold
                border.width: 2
            }

            // The two page surfaces.
            BookPageFace {
                objectName: "bookLeftPage"
                width: root.pageWidth
                height: root.spreadHeight
                source: root.picture(root.controller.leftPage)
                rightHalf: false
            }
            BookPageFace {
                objectName: "bookRightPage"
                x: root.pageWidth
                width: root.pageWidth
                height: root.spreadHeight
                source: root.picture(root.controller.rightPage)
                rightHalf: true
            }
            Rectangle {
                x: root.pageWidth - 1
                width: 2
                height: root.spreadHeight
                color: "#8C7650"
                opacity: 0.6
            }

            // The turning sheet, one picture of the turn at a time.
            Repeater {
                model: [root.controller.nextPageAnimation, root.controller.previousPageAnimation]

                Flipable {
                    id: sheet

                    required property int index
                    required property PageTurnAnimation modelData
                    readonly property bool forward: index === 0
                    readonly property real progress: modelData.frame / Math.max(1, modelData.frameCount - 1)

                    x: forward ? root.pageWidth : 0
                    width: root.pageWidth
                    height: root.spreadHeight
                    visible: modelData.frame >= 0
                    transform: Rotation {
                        origin.x: sheet.forward ? 0 : root.pageWidth
                        origin.y: root.spreadHeight / 2
                        axis { x: 0; y: 1; z: 0 }
                        angle: (sheet.forward ? -180 : 180) * sheet.progress
                    }

                    // Forward, the sheet carries the old right page and shows the new left page behind it;
                    // backward, the old left page and the new right one.
                    front: BookPageFace {
                        width: root.pageWidth
                        height: root.spreadHeight
                        source: root.picture(sheet.forward ? sheet.modelData.leftSideMaterial
                                                           : sheet.modelData.rightSideMaterial)
                        rightHalf: sheet.forward
                    }
                    back: BookPageFace {
                        width: root.pageWidth
                        height: root.spreadHeight
                        source: root.picture(sheet.forward ? sheet.modelData.rightSideMaterial
                                                           : sheet.modelData.leftSideMaterial)
                        rightHalf: !sheet.forward
                    }
                }
            }

            MouseArea {
                id: touch

                property point pressedAt
                property bool dragged

                objectName: "bookTouch"
                anchors.fill: parent
                enabled: root.controller.raycastersEnabled && !root.book.exit
                preventStealing: true
                onPressed: mouse => {
                    pressedAt = Qt.point(mouse.x, mouse.y)
                    dragged = false
                }
                onPositionChanged: mouse => {
                    if (!dragged && Math.abs(mouse.x - pressedAt.x) + Math.abs(mouse.y - pressedAt.y) > 12) {
                        dragged = true
                        root.book.BeginDrag(pressedAt.x, pressedAt.y)
                    }
                }
                onReleased: mouse => {
                    if (dragged)
                        root.book.EndDrag(mouse.x, mouse.y)
                    // The tap that ends a drag only re-arms the zoom.
                    root.book.ZoomFirstPage()
                }
                Accessible.role: Accessible.Pane
                Accessible.name: Tr.t("Kitap: sayfa çevirmek için kaydır", "Book: swipe to turn a page")
            }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 800
        spacing: Theme.gap

        IconButton {
            objectName: "bookZoomOut"
            visible: root.book.secondPreviousButton
            iconName: "zoom_out"
            text: Tr.t("Yakınlaştır", "Zoom")
            onClicked: root.book.ZoomFirstPage()
        }
        OutlineButton {
            objectName: "bookClose"
            width: 200
            text: Tr.t("Kitabı kapat", "Close the book")
            onClicked: root.book.ClosePanel()
        }
    }

    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 760
        visible: !root.book.secondPreviousButton
        text: Tr.t("Sayfa çevirmek için kaydır, yakından bakmak için dokun", "Swipe to turn, tap to look closer")
    }

    BackHandler { onActivated: root.book.ClosePanel() }
}
