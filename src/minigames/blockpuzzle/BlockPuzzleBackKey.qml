// The phone's back key for the block puzzle while it is open. It stands in front of the chat, which draws over
// the game, so that the key walks the puzzle's screens first.
import QtQuick
import Lurova.Kit
import Lurova.Minigames

BackHandler {
    id: root

    required property BlockPuzzleGame puzzle

    visible: puzzle.host.open
    onActivated: root.puzzle.back()
}
