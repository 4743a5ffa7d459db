#include "core/FocusSaving.h"
#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "core/SaveData.h"
#include "support/FakePlatform.h"

namespace lurova::test {
namespace {

class CountedUpload final : public RecordUpload {
public:
    CountedUpload(CurrentPlayerData& player, const Clock& clock) : m_player(player), m_clock(clock) {}

    void SendDataOnline() override
    {
        ++uploads;
        m_player.lastOnlineSave = m_clock.now();
    }

    int uploads = 0;

private:
    CurrentPlayerData& m_player;
    const Clock& m_clock;
};

class Focus : public FakePlatform, public testing::Test {
protected:
    Focus() { player.lastOnlineSave = clock.now(); }

    void away(double seconds)
    {
        desktop.setFocus(false);
        clock.advance(seconds);
        desktop.setFocus(true);
    }

    SaveData saves{dataFolder};
    LocalizationManagerLurova language{desktop};
    CurrentPlayerData player{language, clock, saves, {}, {}};
    CountedUpload upload{player, clock};
    FocusSaving rules{desktop, clock, player, upload};
    int restarts = 0;
    QMetaObject::Connection counting =
        QObject::connect(&desktop, &Desktop::restartRequested, [this] { ++restarts; });
};

TEST_F(Focus, ALossSoonAfterAnUploadWritesNothing)
{
    clock.advance(10);
    desktop.setFocus(false);
    EXPECT_EQ(upload.uploads, 0);
    EXPECT_TRUE(log.contains("tekrar kontrol edilmedi: 10"));

    desktop.setFocus(true);
    clock.advance(10);
    desktop.setFocus(false);
    EXPECT_EQ(upload.uploads, 1);
}

TEST_F(Focus, OnlyALongAbsenceRebuildsTheApp)
{
    clock.advance(20);
    away(14 * 60);
    EXPECT_EQ(upload.uploads, 1);
    EXPECT_EQ(restarts, 0);

    clock.advance(20);
    away(15 * 60);
    EXPECT_EQ(upload.uploads, 2);
    EXPECT_EQ(restarts, 1);
}

TEST_F(Focus, QuittingRightAfterTheFocusLossUploadsOnce)
{
    clock.advance(20);
    desktop.quit();
    EXPECT_EQ(upload.uploads, 1);
    EXPECT_TRUE(log.contains("kapanışta yeniden yazılmadı"));
}

TEST_F(Focus, TheLogSaysWhetherTheRecordWasWritten)
{
    clock.advance(20);
    desktop.setFocus(false);
    EXPECT_TRUE(log.contains("Odak kaybında kullanıcı kaydı yazılmadı"));
    EXPECT_FALSE(log.contains("veritabanına yazıldı"));

    player.setAbleToWriteDataOnline();
    desktop.setFocus(true);
    clock.advance(20);
    desktop.setFocus(false);
    EXPECT_TRUE(log.contains("Odak kaybında kullanıcı kaydı çevrimiçi veritabanına yazıldı."));
}

TEST_F(Focus, QuittingAWhileAfterTheLastUploadUploads)
{
    clock.advance(3);
    desktop.setFocus(false);
    clock.advance(3);
    desktop.quit();
    EXPECT_EQ(upload.uploads, 1);
}

} // namespace
} // namespace lurova::test
