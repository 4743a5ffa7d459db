// The paper of one page of the book.
import QtQuick

Rectangle {
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: "#EFE3C6" }
        GradientStop { position: 1; color: "#E3D2AC" }
    }
}
