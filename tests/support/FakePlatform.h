// A whole platform of fakes on a temporary data folder, with time stepped by hand.
#pragma once

#include "platform/Files.h"
#include "platform/HouseAdverts.h"
#include "platform/Platform.h"
#include "platform/ServerLink.h"
#include "platform/Settings.h"
#include "platform/ShippedFiles.h"
#include "platform/StoredSettings.h"
#include "support/FakeBasics.h"
#include "support/LogCapture.h"
#include "support/Printers.h"

#include <QTemporaryDir>

namespace lurova::test {

class FakePlatform {
public:
    static constexpr double kFrame = 1.0 / 60;

    virtual ~FakePlatform() = default;

    // One frame: the clock, the loop, then Qt's queued events.
    virtual void step(double seconds = kFrame);
    void run(double seconds);
    // False when the condition still fails after `limit` seconds of the stepped clock.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, double limit = 60);
    // The same at the pace of the real clock, for what really takes time: sockets, processes, video.
    [[nodiscard]] bool runInRealTimeUntil(const std::function<bool()>& condition, double limit = 30);

    // Every fake, as the object tree takes them.
    Platform platform();

    LogCapture log;
    QTemporaryDir temporary;
    FrameLoop loop;
    FakeClock clock;
    FakeRandom random;
    DataFolder dataFolder{temporary.filePath("data")};
    const ShippedFiles& shipped = shippedOnce();
    Settings settings;
    StoredSettings storedSettings{dataFolder.path("stored-settings.json")};
    FakeHttp http{loop};
    FakeAudio audio;
    FakeDesktop desktop;
    // Our own adverts are already a stand-in; trials switch on their failures.
    HouseAdverts adverts{loop};
    // FakeHttp routes answer for it, unless a test starts a real server and points this at it.
    ServerLink server{.address = QUrl("http://server.test")};

private:
    static const ShippedFiles& shippedOnce();
};

} // namespace lurova::test
