/*
 * Checks how chats written in the program become OnlineSohbetData records and how those records
 * are then used. The helpers build small Sohbet and CevapSohbet values; GetOnlineData converts a
 * single chat, while GetSohbetDatas builds a package for one language and drops chats that cannot
 * be shown in it. Further tests cover id creation, photo modes, lookups in a ChatCollection and
 * the choice of package file. The two conversions treat a missing English text differently, which
 * is the main thing to keep in mind when changing either.
 */
#include "model/ChatBuilder.h"
#include "model/OnlineSohbetData.h"
#include "model/PreferencesObject.h"
#include "support/FakeBasics.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

using Texts = std::vector<QString>;

CevapSohbet answer(Texts turkish, Texts english = {})
{
    CevapSohbet result;
    result.cevapVaryasyonlari = std::move(turkish);
    result.cevapVaryasyonlariEng = std::move(english);
    return result;
}

// english distinguishes no list at all (nullopt) from a list that is present but empty; the tests
// below use both.
Sohbet chat(QString id, Texts turkish, std::optional<Texts> english = std::nullopt)
{
    Sohbet result;
    result.idIndex = std::move(id);
    result.aciklama = std::move(turkish);
    result.aciklamaEng = std::move(english);
    return result;
}

// Keeps the package's order, so comparing the ids also checks that the builder does not reorder
// chats.
QStringList idsOf(const Array<OnlineSohbetData>& package)
{
    QStringList ids;
    for (const auto& record : package) {
        ids << record.ID;
    }
    return ids;
}

TEST(BuiltInChatTest, ConvertsIdsPicturesAndLinkedChats)
{
    // The links cover three cases: a chat with an id gives that id, a chat whose id is empty gives
    // "-1", and a link left null gives an empty text.
    auto next = std::make_shared<Sohbet>(chat("next", {"..."}));
    Sohbet source = chat("", {"Altının bitti."});
    source.contentImage.image = QStringLiteral("fincan");
    source.contentImage.additionalImages = {"a", "", "c"};
    source.sayacSohbeti = next;
    source.kazima.kazimaSohbeti = std::make_shared<Sohbet>(chat("", {}));
    source.parlamaSuresi = 2.5f;
    source.cevaplar = {answer({"Tamam"})};
    source.cevaplar[0].sonrakiSohbetHavuzu = next;
    // With both set, the answer's imageId wins over image; the chat itself sets just image, and
    // that becomes its imageID.
    source.cevaplar[0].contentImage.imageId = QStringLiteral("kart");
    source.cevaplar[0].contentImage.image = QStringLiteral("ignored");
    // mod appears twice with different values, so Mod() has to settle on the first, tarot.
    source.gerekliDegiskenler = {{"yasmin", "18"}, {"mod", "tarot"}, {"mod", "kahve"}};

    const OnlineSohbetData record = source.GetOnlineData();
    EXPECT_EQ(record.ID, "-1");
    EXPECT_EQ(record.imageID, "fincan");
    // The empty entry in the middle is kept, so the later pictures hold their positions.
    EXPECT_EQ(record.additionalImages, (Array<QString>{"a", "", "c"}));
    EXPECT_EQ(record.sayacSohbetiID, "next");
    EXPECT_EQ(record.yoksayilmaSohbetiID, "");
    EXPECT_EQ(record.kazima.kazimaSohbeti, "-1");
    EXPECT_EQ(record.parlamaSuresi, 2.5f);
    ASSERT_EQ(record.cevaplar.size(), 1u);
    EXPECT_EQ(record.cevaplar[0].sonrakiSohbetID, "next");
    EXPECT_EQ(record.cevaplar[0].imageID, "kart");
    EXPECT_EQ(source.Mod(), "tarot");
}

TEST(BuiltInChatTest, ARanOutChatSpeaksTheInterfaceLanguage)
{
    PreferencesObject preferences;
    auto& ranOut = preferences.enerjiKalmadiPlus;
    ranOut = chat("altin", {"Altının bitti."}, Texts{"You are out of gold."});
    // The second answer has no English text, so the English record shows its Turkish one; the
    // fallback is made per answer, not for the whole chat.
    ranOut.cevaplar = {answer({"Reklam izle"}, {"Watch an advert"}), answer({"Ana menü"})};

    const auto english = ranOut.GetOnlineData(Language::English);
    EXPECT_EQ(english.aciklamalar, Texts{"You are out of gold."});
    EXPECT_EQ(english.cevaplar[0].cevapVaryasyonlari, Texts{"Watch an advert"});
    EXPECT_EQ(english.cevaplar[1].cevapVaryasyonlari, Texts{"Ana menü"});

    const auto turkish = ranOut.GetOnlineData(Language::Turkish);
    EXPECT_EQ(turkish.aciklamalar, Texts{"Altının bitti."});
    EXPECT_EQ(turkish.cevaplar[0].cevapVaryasyonlari, Texts{"Reklam izle"});
    // Without an argument the conversion gives the Turkish texts.
    EXPECT_EQ(ranOut.GetOnlineData().aciklamalar, Texts{"Altının bitti."});

    // An English list that is present but empty falls back as well, so having the list is not
    // enough to select it.
    ranOut.aciklamaEng = Texts{};
    EXPECT_EQ(ranOut.GetOnlineData(Language::English).aciklamalar, Texts{"Altının bitti."});
}

// Unlike a single conversion, the package does not fall back for the chat's own text: turkishOnly
// and emptyEnglish are missing from the English package. Answers do fall back, so turkishAnswers
// stays.
TEST(PackageBuilderTest, LeavesOutChatsWithoutTextsInTheLanguageOrWithAMuteLastAnswer)
{
    // The two mute chats differ just in the order of their answers. A mute first answer is
    // accepted, and a mute last one drops the chat in both languages.
    Sohbet muteFirst = chat("muteFirst", {"a"}, Texts{"a"});
    muteFirst.cevaplar = {answer({}), answer({"b"}, {"b"})};
    Sohbet muteLast = chat("muteLast", {"a"}, Texts{"a"});
    muteLast.cevaplar = {answer({"b"}, {"b"}), answer({})};
    Sohbet turkishAnswers = chat("turkishAnswers", {"a"}, Texts{"a"});
    turkishAnswers.cevaplar = {answer({"evet"})};
    const std::vector<Sohbet> sohbets{chat("turkishOnly", {"Merhaba"}),
                                      chat("emptyEnglish", {"x"}, Texts{}),
                                      muteFirst,
                                      muteLast,
                                      turkishAnswers,
                                      chat("noAnswers", {"a"}, Texts{"a"})};

    const auto english = GetSohbetDatas(sohbets, Language::English);
    EXPECT_EQ(idsOf(english), (QStringList{"muteFirst", "turkishAnswers", "noAnswers"}));
    // Index 1 is turkishAnswers, since the chats dropped before it leave no gap.
    EXPECT_EQ(english[1].cevaplar[0].cevapVaryasyonlari, Texts{"evet"});

    const auto turkish = GetSohbetDatas(sohbets, Language::Turkish);
    EXPECT_EQ(idsOf(turkish),
              (QStringList{"turkishOnly", "emptyEnglish", "muteFirst", "turkishAnswers", "noAnswers"}));
}

// The parts are written without padding: 2024, 2, 3, minute 5 and second 7, then AA, make 10
// characters, and 11 digits bring it to 21. A two-digit month or day would lengthen the id.
TEST(PackageBuilderTest, ANewIdIsTheDateWithoutTheHourThenElevenRandomDigits)
{
    FakeRandom random;
    // Draws are scaled to a digit: 0.0 gives 0, 0.95 gives 9 and 0.5 gives 5, the 095 expected
    // after AA. The remaining digits are just checked for being digits.
    random.script = {0.0, 0.95, 0.5};
    const QString id = CreateID(QDateTime(QDate(2024, 2, 3), QTime(9, 5, 7)), random);
    EXPECT_EQ(id.size(), 21);
    EXPECT_TRUE(id.startsWith("20242357AA095")) << id;
    EXPECT_TRUE(std::ranges::all_of(id.mid(10), [](QChar c) { return c.isDigit(); })) << id;
}

// A short address comes back whole. In a long one the id starts after the embed part and ends at
// the next slash, or after 40 characters when there is none, so 45 letters z become 40.
TEST(PackageBuilderTest, AnAnimationIdIsTakenFromAnEmbeddingAddress)
{
    // Padding that makes the third address long enough for its id to be cut out.
    const QString tail(40, u'x');
    const struct {
        QString url;
        QString id;
    } cases[] = {
        {"", ""},
        {"https://example.org/embed/abc", "https://example.org/embed/abc"},
        {"https://example.org/embed/Ab12cD34/more" + tail, "Ab12cD34"},
        {"https://example.org/embed/" + QString(45, u'z'), QString(40, u'z')},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(GetGifIdFromUrl(test.url), test.id) << test.url;
    }
}

TEST(ChatRecordTest, PhotoModesLookAtTheAnswersSpecialFunctions)
{
    OnlineSohbetData record;
    EXPECT_FALSE(record.IsPhotographMode());
    EXPECT_FALSE(record.IsFilePickerMode());
    // The matching function sits on the second answer while the first is still blank, so looking
    // at the first answer alone would fail. The extra word at its end does not prevent the match.
    record.cevaplar.resize(2);
    record.cevaplar[1].ozelFonksiyon = QStringLiteral("fotoğraf seç yüz");
    EXPECT_TRUE(record.IsFilePickerMode());
    EXPECT_FALSE(record.IsPhotographMode());
    record.cevaplar[0].ozelFonksiyon = QStringLiteral("fotoğraf çek");
    EXPECT_TRUE(record.IsPhotographMode());
}

TEST(ChatRecordTest, LookupsByIdTakeTheFirstMatchAndSkipNullEntries)
{
    auto make = [](QString id, QString text) {
        auto record = std::make_shared<OnlineSohbetData>();
        record->ID = std::move(id);
        record->aciklamalar = {std::move(text)};
        return record;
    };
    // The leading null must be stepped over before the first "a" is found; the second "a" shows
    // that the search stops there.
    const ChatCollection cache{nullptr, make("a", "first"), make("b", ""), make("a", "second")};
    OnlineSohbetData shown;
    shown.sayacSohbetiID = QStringLiteral("a");
    shown.kazima.kazimaSohbeti = QStringLiteral("A");
    OnlineCevapSohbetData tapped;

    EXPECT_EQ(CurrentSayacSohbeti(shown, cache)->aciklamalar, Texts{"first"});
    // Ids are compared with case, so "A" does not find "a".
    EXPECT_EQ(GetKazimaSohbet(shown, cache), nullptr);
    // A fresh answer links nowhere, which gives null just as searching an empty collection does.
    EXPECT_EQ(CurrentSonrakiSohbetHavuzu(tapped, cache), nullptr);
    EXPECT_EQ(GetYokSayilmaSohbet(shown, {}), nullptr);
}

// "0", a language name and an empty value give the Turkish files even on an English device. " 1 "
// gives the English ones, so spaces around the value do not matter, and "2" leaves the choice to
// the device.
TEST(ChatRecordTest, ThePackageFileFollowsTheLanguageVariable)
{
    const struct {
        const char* language;
        Language device;
        const char* main;
        const char* small;
    } cases[] = {
        {"0", Language::English, "online.lurova", "smallOnline.lurova"},
        {"türkçe", Language::English, "online.lurova", "smallOnline.lurova"},
        {"", Language::English, "online.lurova", "smallOnline.lurova"},
        {" 1 ", Language::Turkish, "onlineEng.lurova", "smallOnlineEng.lurova"},
        {"2", Language::Turkish, "online.lurova", "smallOnline.lurova"},
        {"2", Language::English, "onlineEng.lurova", "smallOnlineEng.lurova"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(GetOnlineDataPackageNameByLanguage(test.language, test.device), test.main) << test.language;
        EXPECT_EQ(GetOnlineSmallDataPackageNameByLanguage(test.language, test.device), test.small)
            << test.language;
    }
}

} // namespace
} // namespace lurova::test
