// The usual movement: `Behavior on y { Ease {} }`.
import QtQuick

NumberAnimation {
    duration: Theme.duration
    easing.type: Easing.OutCubic
}
