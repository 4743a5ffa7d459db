// The real platform: this machine's clock, files, network, sound and desktop.
#pragma once

#include "app/OwnServer.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/FrameLoop.h"
#include "platform/HouseAdverts.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/ShippedFiles.h"
#include "platform/StoredSettings.h"
#include "platform/linux/LinuxDesktop.h"
#include "platform/linux/QtAudio.h"
#include "platform/linux/QtHttp.h"

namespace lurova {

// Builds the platform services as members and groups them in one Platform that the rest of the app
// reads. Members are initialised from top to bottom, whatever order an initialiser list might use,
// so a member that takes another one must stand below it: m_settings below m_dataFolder, m_audio
// below m_shipped, m_server below all three of its arguments.
class LinuxPlatform {
public:
    explicit LinuxPlatform(const QString& dataPath) : m_dataFolder(dataPath) {}

    const Platform& platform() const { return m_platform; }

private:
    FrameLoop m_loop;
    SystemClock m_clock;
    SeededRandom m_random{QRandomGenerator::system()->generate()};
    DataFolder m_dataFolder;
    ShippedFiles m_shipped;
    Settings m_settings =
        Settings::load(m_dataFolder.path(Settings::kFileName), QProcessEnvironment::systemEnvironment());
    StoredSettings m_storedSettings{m_dataFolder.path("stored-settings.json")};
    QtHttp m_http;
    QtAudio m_audio{m_shipped};
    LinuxDesktop m_desktop;
    // Takes the frame loop, so m_loop has to stay above it.
    HouseAdverts m_adverts{m_loop};
    OwnServer m_server{m_settings, m_dataFolder, m_shipped};

    // Stays last, because m_server.link() holds its final address only after the OwnServer
    // constructor has run.
    Platform m_platform{
        .loop = m_loop,
        .clock = m_clock,
        .random = m_random,
        .dataFolder = m_dataFolder,
        .shipped = m_shipped,
        .settings = m_settings,
        .storedSettings = m_storedSettings,
        .http = m_http,
        .audio = m_audio,
        .desktop = m_desktop,
        .adverts = m_adverts,
        .server = m_server.link(),
    };
};

} // namespace lurova
