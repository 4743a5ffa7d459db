// The gallery of the photo readings over the whole canvas, built only while a pick is open: the pictures of
// the folder as tiles, and the system's file dialog for a picture kept elsewhere.
import QtQuick
import Lurova.Kit
import Lurova.Readings

Reveal {
    id: root

    required property GalleryPicker gallery

    shown: gallery.open
    source: Qt.resolvedUrl("GalleryPage.qml")

    Binding { target: root.item; property: "gallery"; value: root.gallery; when: root.item !== null }
}
