// The sound player on the machine's own media stack: a file that holds no sound says why it cannot be played.
#include "platform/linux/QtAudio.h"
#include "platform/ShippedFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

TEST(QtAudio, AFileThatHoldsNoSoundReportsWhyItCannotBePlayed)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("bozuk.mp3");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Bu bir ses degil, yalnizca birkac kelime.");
    file.close();

    const ShippedFiles shipped;
    QtAudio audio(shipped);
    const std::unique_ptr<AudioPlayer> player = audio.open(path);
    QElapsedTimer timer;
    timer.start();
    while (player->error().isEmpty() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(player->error().isEmpty());
    EXPECT_FALSE(player->error().contains(path)) << player->error().toStdString();
    EXPECT_EQ(player->length(), 0.0);
}

} // namespace
} // namespace lurova::test
