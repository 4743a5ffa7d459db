// Interface texts, both languages side by side: Tr.t("Kapat", "Close"). Bindings follow the language live.
pragma Singleton
import QtQuick
import Lurova.Kit

QtObject {
    property bool turkish: true

    function t(turkishText: string, englishText: string): string {
        return turkish ? turkishText : englishText
    }

    function upper(text: string): string {
        return Markup.upper(text, turkish)
    }
}
