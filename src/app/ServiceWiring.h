// The services that every area uses: the online database, accounts, sync, economy, adverts, sound.
#pragma once

#include "core/online/AuthClient.h"
#include "core/online/CloudStorage.h"
#include "core/online/InternetConnectionChecker.h"
#include "core/online/RealtimeDatabaseManager.h"
#include "core/online/ServerSession.h"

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

    ServerSession serverSession;
    RealtimeDatabaseManager database{serverSession};
    CloudStorage storage{serverSession};
    AuthClient accounts{serverSession};
    InternetConnectionChecker connectionChecker;
};

} // namespace lurova
