/*
 * Turns a requested index into one of two languages and signals the switch, with SetLanguage also
 * passing on the value to remember.
 */
#include "core/LocalizationManagerLurova.h"

#include "platform/Desktop.h"

namespace lurova {

LocalizationManagerLurova::LocalizationManagerLurova(const Desktop& desktop) : m_desktop(desktop) {}

int LocalizationManagerLurova::GetCurrentLanguageData() const
{
    return m_selected == Language::English ? kEnglish : kTurkish;
}

void LocalizationManagerLurova::SetLanguage(int index)
{
    SelectLanguage(index);
    emit languageApplied(QString::number(GetCurrentLanguageData()));
}

void LocalizationManagerLurova::SelectLanguage(int index)
{
    const bool english =
        index == kEnglish || (index != kTurkish && m_desktop.systemLanguage() != Language::Turkish);
    // No choice yet counts as Turkish, so choosing Turkish first emits nothing, while choosing
    // English first does.
    const bool wasTurkish = IsTurkish();
    m_selected = english ? Language::English : Language::Turkish;
    if (IsTurkish() != wasTurkish)
        emit languageChanged();
}

} // namespace lurova
