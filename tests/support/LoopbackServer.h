// A server of this process on a loopback port, reached by a fake platform over real sockets as the app
// reaches its own server.
#pragma once

#include "platform/linux/QtHttp.h"
#include "server/Service.h"
#include "support/FakePlatform.h"

#include <memory>

namespace lurova::test {

class LoopbackServer {
public:
    struct Options {
        // The server's data; the platform's temporary "server" folder when empty.
        QString dataFolder;
        // With the shipped content taken in, as the app's own server starts.
        bool seeded = true;
        QString aiAddress;
        QString aiKey;
    };

    // Opens the server and points the platform's link and its network at it; a failure fails the test.
    explicit LoopbackServer(FakePlatform& device, const Options& options);
    explicit LoopbackServer(FakePlatform& device) : LoopbackServer(device, Options{}) {}

    server::Service* operator->() const { return m_service.get(); }
    server::Service& operator*() const { return *m_service; }
    quint16 port() const { return m_port; }

    // The platform's requests go to this loopback port instead, a link that passes them on to the server.
    void reachThrough(quint16 port);

private:
    FakePlatform& m_device;
    QtHttp m_network;
    std::unique_ptr<server::Service> m_service;
    quint16 m_port = 0;
};

} // namespace lurova::test
