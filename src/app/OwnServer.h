// The app's own backend: with no shared server configured, lurova-server runs inside the app, on a free
// loopback port, with SQLite in the data folder and the shipped content seeded.
#pragma once

#include "platform/ServerLink.h"

#include <memory>

namespace lurova {

class DataFolder;
class Settings;
class ShippedFiles;

namespace server {
class Service;
}

class OwnServer {
public:
    OwnServer(const Settings& settings, const DataFolder& dataFolder, const ShippedFiles& shipped);
    ~OwnServer();

    // The configured server, or this one; an empty address when it could not start.
    const ServerLink& link() const { return m_link; }

private:
    std::unique_ptr<server::Service> m_service;
    ServerLink m_link;
};

} // namespace lurova
