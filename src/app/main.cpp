// lurova: reads the options, builds the platform and runs the app on it.
#include "app/Application.h"
#include "app/LinuxPlatform.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QLockFile>
#include <QStandardPaths>

using namespace lurova;

namespace {

// Needs no display, so that --help works anywhere.
QString dataFolderFromOptions(int argc, char** argv)
{
    // Lives only in this function, so it is gone before main creates its QGuiApplication; Qt
    // allows one application object at a time.
    const QCoreApplication application(argc, argv);
    const QCommandLineOption dataDir("data-dir",
                                     "Where the saves, the settings and the app's own server live.", "DIR",
                                     QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QCommandLineParser parser;
    // The three-argument arg() fills all markers in one pass, so a "%2" inside the folder path
    // stays as it is.
    parser.setApplicationDescription(
        QString("Lurova, a fortune-teller to chat with.\n\n"
                "The data folder (--data-dir, by default %1) holds the saves, the app's own server and its\n"
                "settings file %2, which is written with a comment on each setting when it is missing.\n"
                "A setting is read from that file; the environment variable in brackets overrides it.\n\n"
                "Settings:\n%3")
            .arg(dataDir.defaultValues().first(), Settings::kFileName, Settings::describe().chopped(1)));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(dataDir);
    // Exits the program itself after --help, --version or an unknown option.
    parser.process(application);
    return parser.value(dataDir);
}

} // namespace

int main(int argc, char** argv)
{
    // Set before the options are read, because the default AppDataLocation path contains the
    // application name.
    QCoreApplication::setApplicationName("lurova");
    QCoreApplication::setApplicationVersion(Desktop::version());
    const DataFolder dataFolder(dataFolderFromOptions(argc, argv));

    // Two apps on one folder would overwrite each other's saves.
    QLockFile lock(dataFolder.path("lurova.lock"));
    // The lock is held for the whole run, so its age must not make it stale; 0 switches that time
    // limit off.
    lock.setStaleLockTime(0);
    if (!lock.tryLock()) {
        qCritical().noquote() << dataFolder.root()
                              << (lock.error() == QLockFile::LockFailedError ? "is in use by another Lurova"
                                                                             : "cannot be written");
        return 1;
    }

    const QGuiApplication qt(argc, argv);
    // Closing the last window no longer ends exec(), so something has to quit explicitly.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName("lurova");

    // Destroyed in reverse order: the application goes before the machine it runs on, and the lock
    // is released after both.
    LinuxPlatform machine(dataFolder.root());
    const Application application(machine.platform());
    return QGuiApplication::exec();
}
