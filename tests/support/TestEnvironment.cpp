#include "support/TestEnvironment.h"

#include <QCoreApplication>

#include <ctime>

namespace lurova::test {

void prepareEnvironment(bool withWindow)
{
    qputenv("TZ", "Europe/Istanbul");
    tzset();
    // The threaded render loop would drive the animations by the real clock.
    qputenv("QSG_RENDER_LOOP", "basic");
    if (!withWindow)
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

QString fixturePath(const QString& relative)
{
    return QCoreApplication::applicationDirPath() + "/../test-sources/" + relative;
}

QString programPath(const QString& name)
{
    return QCoreApplication::applicationDirPath() + u'/' + name;
}

} // namespace lurova::test
