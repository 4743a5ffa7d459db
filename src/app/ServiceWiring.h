// The services that every area uses: the online database, accounts, sync, economy, adverts, sound.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

struct Platform;
class StateWiring;

class ServiceWiring : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    ServiceWiring(const Platform& platform, StateWiring& state);
};

} // namespace lurova
