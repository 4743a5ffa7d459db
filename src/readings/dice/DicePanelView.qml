// The dice panel over the whole screen: the die on its mat in perspective, thrown by an upward swipe, a quick
// shake of the pointer or the throw button.
import QtQuick
import Lurova.Kit
import Lurova.Readings

WholeScreenPanel {
    id: root

    required property DiceManager dice

    objectName: "dicePanel"
    visible: dice.open
    title: Tr.t("Zar", "Dice")
    subtitle: root.dice.thrown ? Tr.t("Zar atıldı; bakalım hangi yüzü gösterecek…", "The die is cast; let us see which face it shows…")
                               : Tr.t("Atmak için yukarı kaydır, salla ya da düğmeye dokun.",
                                      "Swipe up, shake or tap the button to throw.")

    DieFigure {
        objectName: "dieFigure"
        y: 190
        width: parent.width
        height: 700
        dice: root.dice
    }

    MouseArea {
        objectName: "diceArea"
        y: 190
        width: parent.width
        height: 700
        hoverEnabled: true
        // A swipe up is the die's, not the chat's scrolling below.
        preventStealing: true
        onPressed: mouse => root.dice.dragStarted(mouse.x, mouse.y)
        onReleased: mouse => root.dice.dragEnded(mouse.x, mouse.y)
        onPositionChanged: mouse => root.dice.pointerMoved(mouse.x, mouse.y)
        Accessible.role: Accessible.Button
        Accessible.name: Tr.t("Zar", "Die")
    }

    GoldButton {
        objectName: "throwDice"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 930
        width: parent.width - 2 * Theme.margin
        enabled: !root.dice.thrown
        text: Tr.t("Zarı at", "Throw the die")
        onClicked: root.dice.SwipeUp()
    }
}
