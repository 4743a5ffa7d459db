/*
 * Moves a test through time frame by frame. run() and both conditional waits advance through the
 * virtual step(), so a subclass's override takes part in them too.
 */
#include "support/FakePlatform.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThreadPool>

namespace lurova::test {

void FakePlatform::step(double seconds)
{
    // The clock moves first, so what the loop runs in this frame already reads the new time.
    clock.advance(seconds);
    loop.step(seconds);
    // Background work takes no time on the stepped clock.
    if (QThreadPool::globalInstance()->activeThreadCount() > 0)
        QThreadPool::globalInstance()->waitForDone();
    // Comes after the wait for the pool, so results that workers posted arrive within the same
    // step.
    QCoreApplication::sendPostedEvents();
    // Deferred deletions are asked for by type, because Qt's general flush can hold them back
    // outside an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void FakePlatform::run(double seconds)
{
    // Rounds to whole frames: 0.5 seconds gives 30, and less than half a frame gives none.
    for (qint64 frames = qRound64(seconds / kFrame); frames > 0; --frames)
        step();
}

bool FakePlatform::runUntil(const std::function<bool()>& condition, double limit)
{
    // The condition is tested before the first frame and after the last, so a limit of 0 tests it
    // once without a step.
    for (qint64 frames = qRound64(limit / kFrame); !condition(); --frames) {
        if (frames == 0)
            return false;
        step();
    }
    return true;
}

bool FakePlatform::runInRealTimeUntil(const std::function<bool()>& condition, double limit)
{
    QElapsedTimer total;
    total.start();
    while (!condition()) {
        if (static_cast<double>(total.elapsed()) > limit * 1000)
            return false;
        QThread::usleep(static_cast<unsigned long>(kFrame * 1e6));
        // Takes in socket and timer events, which step() does not, as it sends only events already
        // posted.
        QCoreApplication::processEvents();
        step();
    }
    return true;
}

Platform FakePlatform::platform()
{
    return {
        .loop = loop,
        .clock = clock,
        .random = random,
        .dataFolder = dataFolder,
        .shipped = shipped,
        .settings = settings,
        .storedSettings = storedSettings,
        .http = http,
        .audio = audio,
        .desktop = desktop,
        .adverts = adverts,
        .server = server,
    };
}

const ShippedFiles& FakePlatform::shippedOnce()
{
    static const ShippedFiles files;
    return files;
}

} // namespace lurova::test
