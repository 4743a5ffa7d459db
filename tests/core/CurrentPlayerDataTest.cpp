/*
 * Exercises the store of chat variables against a fake desktop, clock and platform. A read looks
 * in the player's saved values first, then in those kept on the device, then in the authored
 * defaults. A write goes to the saved list unless its last argument is false, and is lower-cased
 * by the interface language on the way. On an English interface, values are also mapped between
 * English and Turkish through a table of pairs. The later tests cover the signals by which the
 * store announces a new mode and reacts to loaded content and player data.
 */
#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "core/SaveData.h"
#include "support/FakePlatform.h"

#include <QSignalSpy>

namespace lurova::test {
namespace {

using ResetType = DefaultVariables::ResetType;

// One default for each of three reset types; the tests read 'burc' and 'selam' from here.
DefaultVariables authoredDefaults()
{
    DefaultVariables defaults;
    defaults.degiskenler = {{"burc", "koç", ResetType::ifNotDefined},
                            {"selam", "merhaba dünya", ResetType::everyLaunch},
                            {"isim", "yolcu", ResetType::daily}};
    return defaults;
}

// Members are built from top to bottom: the store needs the language, clock and saves above it,
// and the spy needs the store. Keep that order when adding one.
class Store : public testing::Test {
protected:
    void english() { language.SetLanguage(LocalizationManagerLurova::kEnglish); }

    // Names only, in list order and with repeats, to show whether a write replaced an entry or
    // appended one.
    QStringList savedNames() const
    {
        QStringList names;
        for (const auto& entry : store.datas().chatDegiskenleri)
            names << entry.degiskenAdi;
        return names;
    }

    LogCapture log;
    FakeDesktop desktop;
    FakeClock clock;
    FakePlatform platform;
    SaveData saves{platform.dataFolder};
    LocalizationManagerLurova language{desktop};
    // The pairs run from Turkish to English. 'boş' has an empty English side on purpose for the
    // reader's test below.
    CurrentPlayerData store{language,
                            clock,
                            saves,
                            authoredDefaults(),
                            {{"kahve falı", "Coffee reading"}, {"ikizler", "Gemini"}, {"boş", ""}}};
    QSignalSpy modChanges{&store, &CurrentPlayerData::onModChange};
};

TEST_F(Store, SavedValuesShadowDeviceValuesWhichShadowDefaults)
{
    store.AddElementToChatVariableList("burc", "aslan", false);
    EXPECT_EQ(store.GetChatVariableValue("burc"), "aslan");
    store.AddElementToChatVariableList("burc", "başak");
    EXPECT_EQ(store.GetChatVariableValue("burc"), "başak");
    // An empty saved value still counts as an answer: neither "aslan" on the device nor the
    // default "koç" shows through.
    store.AddElementToChatVariableList("burc", "");
    EXPECT_EQ(store.GetChatVariableValue("burc"), "");

    EXPECT_EQ(store.GetChatVariableValue("selam"), "merhaba dünya");
    // Names are matched with their case, so this is an unknown name and reads as empty.
    EXPECT_EQ(store.GetChatVariableValue("Selam"), "");
    EXPECT_EQ(store.GetChatVariableValue("yok"), "");
    EXPECT_EQ(store.GetChatVariableValueInt("yok"), 0);
}

TEST_F(Store, WritesReplaceTheFirstEntryAndAppendNewNames)
{
    store.AddElementToChatVariableList("gun farki", "3");
    store.AddElementToChatVariableList("mod", "a");
    store.AddElementToChatVariableList("gun farki", "4");
    EXPECT_EQ(savedNames(), (QStringList{"gun farki", "mod"}));
    EXPECT_EQ(store.GetChatVariableValue("gun farki"), "4");

    // A list read from elsewhere may hold a name twice: the first one answers and is written.
    store.datas().chatDegiskenleri.push_back({"gun farki", "9"});
    // The list now holds 4, the mode, and 9; the write turns the 4 into 5 and leaves the 9 at the
    // end alone.
    store.AddElementToChatVariableList("gun farki", "5");
    EXPECT_EQ(store.GetChatVariableValue("gun farki"), "5");
    EXPECT_EQ(store.datas().chatDegiskenleri.back().degiskenDegeri, "9");
}

TEST_F(Store, SavedWritesAreLowerCasedByTheInterfaceLanguage)
{
    store.AddElementToChatVariableList("isim", "IŞIK İpek");
    EXPECT_EQ(store.GetChatVariableValue("isim"), "ışık ipek");
    store.AddElementToChatVariableList("sehir", "IZMIR", false);
    EXPECT_EQ(store.GetChatVariableValue("sehir"), "ızmır");

    english();
    store.AddElementToChatVariableList("isim", "IŞIK İpek");
    EXPECT_EQ(store.GetChatVariableValue("isim"), "işik ipek");

    // This way of writing keeps the case, even for a name that the other one lower-cases.
    store.CreateDataOrSaveOnCurrentOne("kod", "AbC");
    EXPECT_EQ(store.GetChatVariableValue("kod"), "AbC");
    store.AddElementToChatVariableList("kod", "XyZ");
    EXPECT_EQ(store.GetChatVariableValue("kod"), "xyz");
    // None of the names written above is 'mod', so no change of mode may be announced.
    EXPECT_EQ(modChanges.count(), 0);
}

TEST_F(Store, EverySavedWriteOfTheModeIsAnnouncedAfterItIsStored)
{
    QStringList seen;
    // Reads the mode back while the signal is being handled. The two halves agree only if the
    // value is stored before it is announced.
    QObject::connect(&store, &CurrentPlayerData::onModChange,
                     [&](const QString& mod) { seen << mod + "/" + store.Mod(); });

    english();
    store.AddElementToChatVariableList("mod", "Coffee reading");
    // Goes to the device list, so it is not announced: four writes give three entries.
    store.AddElementToChatVariableList("mod", "Coffee reading", false);
    store.AddElementToChatVariableList("mod", "TAROT", true);
    // The mode already is 'tarot', yet the write is announced again.
    store.AddElementToChatVariableList("mod", "tarot");

    EXPECT_EQ(seen, (QStringList{"kahve falı/kahve falı", "tarot/tarot", "tarot/tarot"}));
    EXPECT_EQ(store.localPlayerDatas().yerelChatDegiskenleri.at(0).degiskenDegeri, "kahve falı");
    EXPECT_TRUE(log.contains("mod: kahve falı"));
}

TEST_F(Store, EnglishValuesAreStoredInTurkishOnlyOnAnEnglishInterface)
{
    // The Turkish interface only lowers the case and does not look for a pair.
    store.AddElementToChatVariableList("burc", "Gemini");
    EXPECT_EQ(store.GetChatVariableValue("burc"), "gemini");

    english();
    // The pair is "Gemini" with a capital, so the lower-case word finds no match and stays
    // English.
    store.AddElementToChatVariableList("burc", "gemini");
    EXPECT_EQ(store.GetChatVariableValue("burc"), "gemini");
    store.AddElementToChatVariableList("burc", "Gemini");
    EXPECT_EQ(store.GetChatVariableValue("burc"), "ikizler");
}

TEST_F(Store, TheTitleCaseReaderCapitalisesWhatThePlayerGaveOnly)
{
    // Letters after a space or tab are raised, while double spaces and tabs stay as they are.
    store.AddElementToChatVariableList("isim", " ali  veli\tdeniz");
    EXPECT_EQ(store.GetChatVariableValue("isim", true), " Ali  Veli\tdeniz");
    EXPECT_EQ(store.GetChatVariableValue("isim", false), " ali  veli\tdeniz");
    store.AddElementToChatVariableList("sehir", "istanbul", false);
    EXPECT_EQ(store.GetChatVariableValue("sehir", true), "İstanbul");
    // An authored default is returned as written, even when title case is asked for.
    EXPECT_EQ(store.GetChatVariableValue("selam", true), "merhaba dünya");
    EXPECT_EQ(store.GetChatVariableValue("yok", true), "");

    english();
    EXPECT_EQ(store.GetChatVariableValue("sehir", true), "Istanbul");
}

TEST_F(Store, TheEnglishReaderShowsThePairOnAnEnglishInterface)
{
    store.AddElementToChatVariableList("fal", "kahve falı");
    store.AddElementToChatVariableList("bos", "boş");
    store.AddElementToChatVariableList("diger", "kuzey");
    // On the Turkish interface the value itself is shown, in title case.
    EXPECT_EQ(store.GetChatVariableValueTranslatable("fal", true), "Kahve Falı");

    english();
    EXPECT_EQ(store.GetChatVariableValueTranslatable("fal", false), "Coffee reading");
    EXPECT_EQ(store.GetChatVariableValueTranslatable("fal", true), "Coffee reading");
    // The pair exists with an empty English text, and that is returned; 'kuzey' has no pair and
    // falls back to the value.
    EXPECT_EQ(store.GetChatVariableValueTranslatable("bos", true), "");
    EXPECT_EQ(store.GetChatVariableValueTranslatable("diger", true), "Kuzey");
    store.CreateDataOrSaveOnCurrentOne("fal", "KAHVE FALI");
    EXPECT_EQ(store.GetChatVariableValueTranslatable("fal", false), "Coffee reading");
}

TEST_F(Store, IntegersAreReadStrictly)
{
    // Surrounding spaces and a sign are accepted. Fractions, exponents and 2147483648, one above
    // the largest int, give 0 and not a partial or wrapped number.
    const std::pair<const char*, int> cases[] = {{" 12 ", 12}, {"+7", 7},  {"-3", -3},       {"12.5", 0},
                                                 {"", 0},      {"1e3", 0}, {"2147483648", 0}};
    for (const auto& [text, expected] : cases) {
        store.AddElementToChatVariableList("sayi", text);
        EXPECT_EQ(store.GetChatVariableValueInt("sayi"), expected) << text;
    }
}

TEST_F(Store, TheAppliedLanguageIsRemembered)
{
    desktop.language = Language::English;
    // A number that is no language falls back to the desktop's, here English, and the applied 1 is
    // stored, not the -4.
    language.SetLanguage(-4);
    EXPECT_EQ(store.GetChatVariableValue("language"), "1");
    language.SetLanguage(0);
    EXPECT_EQ(store.GetChatVariableValue("language"), "0");
}

TEST_F(Store, LoadedContentHidesTheLoadingPanel)
{
    store.showContentLoadingPanel(true);
    EXPECT_FALSE(store.isDatabaseLoaded());
    // The signal alone has to mark the database as loaded and close the panel.
    emit store.onlineDatabaseLoadEvent();
    EXPECT_TRUE(store.isDatabaseLoaded());
    EXPECT_FALSE(store.onlineDatabaseYukleniyorPanel());
    // The last save is dated half a minute back: at 09:00:00 it would read 08:59:30.
    EXPECT_EQ(store.lastOnlineSave, clock.now().addSecs(-30));
}

TEST_F(Store, AnOlderInboxOnTheDeviceMovesIntoThePlayerRecord)
{
    store.datas().renderedTexts = {RenderedText("kept")};
    // The device list is present but empty, and must not wipe the player's inbox.
    store.localPlayerDatas().renderedTexts = std::vector<RenderedText>{};
    emit store.onUserDataReached();
    ASSERT_EQ(store.datas().renderedTexts.size(), 1U);
    EXPECT_EQ(store.datas().renderedTexts[0].name, "kept");

    // A filled list replaces the inbox, so "kept" is gone and two entries remain. The device copy
    // is then cleared to nullopt, which leaves nothing to move at the next load.
    store.localPlayerDatas().renderedTexts = std::vector{RenderedText("son5Metin"), RenderedText("tarot")};
    emit store.onUserDataReached();
    ASSERT_EQ(store.datas().renderedTexts.size(), 2U);
    EXPECT_EQ(store.datas().renderedTexts[1].name, "tarot");
    EXPECT_EQ(store.localPlayerDatas().renderedTexts, std::nullopt);
}

} // namespace
} // namespace lurova::test
