// The text helpers of the platform layer, for QML.
#pragma once

#include "platform/Markup.h"
#include "platform/Text.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

// Forwards calls from QML, where it goes by the name Markup, to the free text functions; it holds
// no state.
class MarkupText : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Markup)
    QML_SINGLETON

public:
    Q_INVOKABLE QString styled(const QString& tagged) const { return toStyledText(tagged); }
    Q_INVOKABLE QString plain(const QString& tagged) const { return withoutTags(tagged); }
    // The caller has to name the language because Turkish pairs i with İ and ı with I, so the same
    // letters change case differently than in English.
    Q_INVOKABLE QString upper(const QString& text, bool turkish) const
    {
        return toUpper(text, turkish ? Language::Turkish : Language::English);
    }
    Q_INVOKABLE QString lower(const QString& text, bool turkish) const
    {
        return toLower(text, turkish ? Language::Turkish : Language::English);
    }
};

} // namespace lurova
