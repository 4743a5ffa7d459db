#include "core/SaveData.h"
#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "core/SeasonNames.h"
#include "support/FakePlatform.h"

#include <QDir>
#include <QFile>

namespace lurova::test {
namespace {

class FixedSeason final : public SeasonNames {
public:
    QString AyiMevsimeCevir(const QString& ay, const QString& mod) const override { return ay + "/" + mod; }
};

class Saves : public testing::Test {
protected:
    QString file(const QString& name) const { return platform.dataFolder.path(name); }
    void write(const QString& name, const QByteArray& content) const
    {
        ASSERT_TRUE(writeAtomically(file(name), content));
    }

    FakePlatform platform;
    SaveData saves{platform.dataFolder};
};

TEST_F(Saves, AFirstStartReadsFreshRecordsAndWritesNothingBeforeTheOnlineRecord)
{
    LocalizationManagerLurova language(platform.desktop);
    CurrentPlayerData player(language, platform.clock, saves, {}, {});
    player.AddElementToChatVariableList("isim", "deniz", false);
    player.LoadPlayerData();

    EXPECT_TRUE(platform.log.contains("Save file does not exist!"));
    EXPECT_TRUE(platform.log.contains("YEREL KAYIT BULUNAMADI:"));
    EXPECT_TRUE(player.datas().chatDegiskenleri.empty());
    EXPECT_EQ(player.GetChatVariableValue("isim"), "deniz")
        << "a missing device file keeps the record in memory";

    EXPECT_FALSE(player.SavePlayerData());
    EXPECT_FALSE(QFile::exists(file(SaveData::kSaveFile)));
    EXPECT_FALSE(QFile::exists(file(SaveData::kLocalDataFile)));
}

TEST_F(Saves, BothRecordsSurviveTheNextRun)
{
    {
        LocalizationManagerLurova language(platform.desktop);
        CurrentPlayerData player(language, platform.clock, saves, {}, {});
        player.setAbleToWriteDataOnline();
        player.AddElementToChatVariableList("mod", "tarot");
        player.AddElementToChatVariableList("bugun", "17", false);
        player.localPlayerDatas().dahaOnceGelenSohbetler = {"s1", "s2"};
        ASSERT_TRUE(player.SavePlayerData());
        EXPECT_TRUE(platform.log.contains("YEREL KAYIT DOSYASI YAZILDI:"));
    }
    LocalizationManagerLurova language(platform.desktop);
    CurrentPlayerData player(language, platform.clock, saves, {}, {});
    player.LoadPlayerData();
    EXPECT_EQ(player.Mod(), "tarot");
    EXPECT_EQ(player.GetChatVariableValue("bugun"), "17");
    EXPECT_EQ(player.localPlayerDatas().dahaOnceGelenSohbetler, (std::vector<QString>{"s1", "s2"}));
    EXPECT_TRUE(platform.log.contains("YEREL KAYIT OKUNDU:"));
}

TEST_F(Saves, TheSaveFileAloneIsWrittenWhateverTheRun)
{
    LocalizationManagerLurova language(platform.desktop);
    CurrentPlayerData player(language, platform.clock, saves, {}, {});
    player.AddElementToChatVariableList("isim", "deniz");
    ASSERT_TRUE(player.SavePlayerData(true));
    EXPECT_TRUE(QFile::exists(file(SaveData::kSaveFile)));
    EXPECT_FALSE(QFile::exists(file(SaveData::kLocalDataFile)));
    EXPECT_EQ(saves.LoadPlayerData().chatDegiskenleri.at(0).degiskenDegeri, "deniz");
}

TEST_F(Saves, UnreadableFilesGiveFreshRecords)
{
    LocalizationManagerLurova language(platform.desktop);
    CurrentPlayerData player(language, platform.clock, saves, {}, {});
    player.setAbleToWriteDataOnline();
    player.AddElementToChatVariableList("isim", "deniz");
    player.AddElementToChatVariableList("sehir", "izmir", false);
    ASSERT_TRUE(player.SavePlayerData());

    const QByteArray whole = *readFile(file(SaveData::kSaveFile));
    write(SaveData::kSaveFile, whole.left(whole.size() - 3));
    write(SaveData::kLocalDataFile, "{\"dahaOnceGelenSohbetler\": ");
    player.LoadPlayerData();

    EXPECT_TRUE(player.datas().chatDegiskenleri.empty());
    EXPECT_TRUE(player.localPlayerDatas().yerelChatDegiskenleri.empty());
    EXPECT_TRUE(platform.log.contains("Save file does not exist!"));
    EXPECT_TRUE(platform.log.contains("YEREL KAYIT UYGUN DEĞİL:"));
}

TEST_F(Saves, ADeviceFileWithUnknownAndMissingKeysReads)
{
    write(SaveData::kLocalDataFile, R"({"bakimDurumu": true, "gelecekteBirAlan": [1, 2]})");
    LocalPlayerData read;
    ASSERT_EQ(saves.LoadLocalData(read), SaveData::LocalFile::read);
    EXPECT_TRUE(read.bakimDurumu);
    EXPECT_TRUE(read.yerelChatDegiskenleri.empty());
}

TEST_F(Saves, AFailedWriteIsReported)
{
    // A folder in the way of the save file cannot be replaced by it.
    ASSERT_TRUE(QDir().mkpath(file(SaveData::kSaveFile) + "/kept"));
    EXPECT_FALSE(saves.Save(PlayerData()));

    LocalizationManagerLurova language(platform.desktop);
    CurrentPlayerData player(language, platform.clock, saves, {}, {});
    player.setAbleToWriteDataOnline();
    EXPECT_FALSE(player.SavePlayerData());
    EXPECT_TRUE(QFileInfo(file(SaveData::kSaveFile) + "/kept").isDir());
    EXPECT_TRUE(QFile::exists(file(SaveData::kLocalDataFile))) << "the device file is still written";
}

TEST_F(Saves, StartUpSetsTodaysDeviceValuesAndBlankStoreVersions)
{
    platform.clock.set(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    write(SaveData::kLocalDataFile, R"({"lastIOSVersion": " ", "lastAndroidVersion": "0.9"})");
    LocalizationManagerLurova language(platform.desktop);
    CurrentPlayerData player(language, platform.clock, saves, {}, {});
    player.Initiliaze(FixedSeason());

    EXPECT_EQ(player.GetChatVariableValue("gun"), "7");
    EXPECT_EQ(player.GetChatVariableValue("ay"), "3");
    EXPECT_EQ(player.GetChatVariableValue("mevsim"), "mart/lower");
    EXPECT_TRUE(player.datas().chatDegiskenleri.empty());
    EXPECT_EQ(player.localPlayerDatas().lastIOSVersion, Desktop::version());
    EXPECT_EQ(player.localPlayerDatas().lastAndroidVersion, "0.9");
}

TEST_F(Saves, DeletingRemovesTheStateOrThePackagesOnly)
{
    for (const QString& name : {SaveData::kSaveFile, SaveData::kLocalDataFile, SaveData::kOnlineFile,
                                SaveData::kSmallOnlineEngFile})
        write(name, "x");
    saves.DeleteOnlineSohbetData();
    EXPECT_TRUE(QFile::exists(file(SaveData::kSaveFile)));
    EXPECT_FALSE(QFile::exists(file(SaveData::kOnlineFile)));
    EXPECT_FALSE(QFile::exists(file(SaveData::kSmallOnlineEngFile)));

    saves.DeleteSaveFile();
    saves.DeleteSaveFile();
    EXPECT_FALSE(QFile::exists(file(SaveData::kSaveFile)));
    EXPECT_FALSE(QFile::exists(file(SaveData::kLocalDataFile)));
}

TEST_F(Saves, SmallObjectsKeepTheirOwnFiles)
{
    const PlayerData::Date date(2026, 6, 17, 16, 42, 5);
    ASSERT_TRUE(saves.SaveObject("bilgiEkraniAciklamaPopUp.lurova", date));
    EXPECT_EQ(saves.LoadObject<PlayerData::Date>("bilgiEkraniAciklamaPopUp.lurova"), date);

    EXPECT_EQ(saves.LoadObject<PlayerData::Date>("yok.lurova"), std::nullopt);
    EXPECT_TRUE(platform.log.contains("Save file does not exist!"));

    write("bozuk.lurova", "not a stream");
    EXPECT_EQ(SaveData::LoadBinaryLocalData<PlayerData::Date>(file("bozuk.lurova")), std::nullopt);
    EXPECT_TRUE(platform.log.contains("Deserialize was unsuccessfull. Please check data type of the file!"));
}

TEST_F(Saves, PackagesKeepTheirOrderAndTheirEmptyPlaces)
{
    auto first = std::make_shared<OnlineSohbetData>();
    first->ID = "ilk";
    auto second = std::make_shared<OnlineSohbetData>();
    second->ID = "son";
    ASSERT_TRUE(saves.SaveSmallOnlineSohbetsEng({first, nullptr, second}));

    const ChatCollection read = SaveData::LoadOnlineSohbets(file(SaveData::kSmallOnlineEngFile));
    ASSERT_EQ(read.size(), 3U);
    EXPECT_EQ(read[0]->ID, "ilk");
    EXPECT_EQ(read[1], nullptr);
    EXPECT_EQ(read[2]->ID, "son");

    write("bozuk.lurova", readFile(file(SaveData::kSmallOnlineEngFile))->left(40));
    EXPECT_TRUE(SaveData::LoadOnlineSohbets(file("bozuk.lurova")).empty());
    EXPECT_TRUE(SaveData::LoadOnlineSohbets(file(SaveData::kOnlineFile)).empty());
    EXPECT_TRUE(platform.log.contains("file does not exist!"));
}

} // namespace
} // namespace lurova::test
