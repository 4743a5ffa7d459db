/*
 * Runs the built program as a child process with --help and checks that it exits with 0 and prints
 * its options, settings file and environment variables.
 */
#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

TEST(Help, ExplainsTheOptionsWithoutADisplay)
{
    QProcess lurova;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these two the child finds neither an X11 nor a Wayland session, even when the tests
    // run on a desktop.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    lurova.setProcessEnvironment(environment);
    lurova.start(QCoreApplication::applicationDirPath() + "/lurova", {"--help"});
    ASSERT_TRUE(lurova.waitForFinished(30'000));
    EXPECT_EQ(lurova.exitCode(), 0);
    const QString help = QString::fromUtf8(lurova.readAllStandardOutput());
    for (const char* expected : {"--data-dir <DIR>", "settings.conf", "environment variable",
                                 "server.address [LUROVA_SERVER_ADDRESS]", "ai.key [LUROVA_AI_KEY]"})
        EXPECT_TRUE(help.contains(expected)) << expected << "\n" << help.toStdString();
}

} // namespace
} // namespace lurova::test
