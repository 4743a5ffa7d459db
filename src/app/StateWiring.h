// The player's state and what reads it: language, settings assets, the store, saves, the templates.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

struct Platform;

class StateWiring : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit StateWiring(const Platform& platform);
};

} // namespace lurova
