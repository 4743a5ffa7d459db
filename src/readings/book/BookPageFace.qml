// One page of a picture of the book's spread: its left or its right half.
import QtQuick

Item {
    id: face

    // The picture, a texture provider as wide as the spread.
    required property Item source
    required property bool rightHalf

    clip: true

    ShaderEffect {
        x: face.rightHalf ? -face.width : 0
        width: 2 * face.width
        height: face.height
        property variant source: face.source
    }
}
