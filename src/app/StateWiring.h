// The player's state and what reads it: language, settings assets, the store, saves, the templates.
#pragma once

#include "core/LocalizationManagerLurova.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

struct Platform;

class StateWiring : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(lurova::LocalizationManagerLurova* language READ language CONSTANT)

public:
    explicit StateWiring(const Platform& platform);

    LocalizationManagerLurova* language() { return &m_language; }

private:
    LocalizationManagerLurova m_language;
};

} // namespace lurova
