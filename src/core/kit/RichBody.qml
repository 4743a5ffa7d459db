// Running text that may carry the app's own tags; set `tagged`, not `text`.
import QtQuick
import Lurova.Kit

Body {
    property string tagged

    text: Markup.styled(tagged)
    textFormat: Text.StyledText
    lineHeight: 1.15
    Accessible.name: Markup.plain(tagged)
}
