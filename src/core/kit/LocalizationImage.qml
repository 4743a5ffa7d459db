// A picture with an English version, chosen once, when it first appears.
import QtQuick

Art {
    required property string turkishImage
    required property string englishImage

    Component.onCompleted: name = Tr.t(turkishImage, englishImage)
}
