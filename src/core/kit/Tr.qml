// Interface texts, both languages side by side: Tr.t("Kapat", "Close"). Bindings follow the language live.
pragma Singleton
import QtQuick
import Lurova.Kit

QtObject {
    property bool turkish: true

    function t(turkishText: string, englishText: string): string {
        return turkish ? turkishText : englishText
    }

    // A whole percentage as each language writes it: %35 in Turkish, 35% in English.
    function percent(value: real): string {
        const whole = Math.round(value)
        return turkish ? "%" + whole : whole + "%"
    }

    function upper(text: string): string {
        return Markup.upper(text, turkish)
    }
}
