// Which of the two languages the app speaks, for every choice of texts, pictures and letter case.
#pragma once

#include "platform/Text.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace lurova {

class Desktop;

class LocalizationManagerLurova : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool turkish READ IsTurkish NOTIFY languageChanged)

public:
    // The values of the saved chat variable "language".
    static constexpr int kTurkish = 0;
    static constexpr int kEnglish = 1;

    explicit LocalizationManagerLurova(const Desktop& desktop);

    // 1 once English is selected, else 0, also before any choice.
    Q_INVOKABLE int GetCurrentLanguageData() const;
    bool IsTurkish() const { return GetCurrentLanguageData() == kTurkish; }
    // The language that letter case follows.
    Language language() const { return IsTurkish() ? Language::Turkish : Language::English; }

    // 0 is Turkish and 1 English; anything else follows the system's language.
    Q_INVOKABLE void SetLanguage(int index);
    // The same choice, shown but not yet remembered: for what comes before the home screen's daily start.
    void SelectLanguage(int index);

signals:
    void languageChanged();
    // After each SetLanguage, with the value to remember under "language": "0" or "1".
    void languageApplied(const QString& value);

private:
    const Desktop& m_desktop;
    std::optional<Language> m_selected;
};

} // namespace lurova
