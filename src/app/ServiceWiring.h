// The services that every area uses: the online database, accounts, sync, economy, adverts, sound.
#pragma once

#include "core/kit/MenuManager.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

struct Platform;
class StateWiring;

class ServiceWiring : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(lurova::MenuManager* menus READ menus CONSTANT)

public:
    ServiceWiring(const Platform& platform, StateWiring& state);

    MenuManager* menus() { return &m_menus; }

private:
    MenuManager m_menus;
};

} // namespace lurova
