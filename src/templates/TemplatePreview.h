// A text filled for its author: with the saved variables given, at a given moment, and nothing else stored.
#pragma once

#include "platform/Text.h"

#include <QDateTime>
#include <QString>

#include <utility>
#include <vector>

namespace lurova {

struct PreviewSettings {
    Language language = Language::Turkish;
    QDateTime now;
    // Saved variables in the order given; they are stored as the saved write stores them, in lower case.
    std::vector<std::pair<QString, QString>> variables;
    quint32 seed = 0;
};

QString previewTemplate(const QString& text, const PreviewSettings& settings);

} // namespace lurova
