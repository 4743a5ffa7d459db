// Checks of authored template texts before they ship: placeholders that nothing fills, blocks that a nested
// placeholder would cut short, and chat variables that may be printed before anything set them.
#pragma once

#include "platform/Text.h"

#include <QList>
#include <QSet>
#include <QString>

namespace lurova {

// What the content knows of the chat variables.
struct TemplateVocabulary {
    QSet<QString> variables;   // every name that the content or the application stores
    QSet<QString> alwaysSet;   // names that every user has before any chat is shown
    QSet<QString> defaults;    // names of the configuration defaults
    QSet<QString> randomLists; // names of the random lists
    Language language = Language::Turkish;
};

struct TemplateProblem {
    QString placeholder;
    QString message;
};

QList<TemplateProblem> checkTemplate(const QString& text, const TemplateVocabulary& vocabulary);

} // namespace lurova
