/*
 * Checks the conversion between the model records and JSON in both directions. toJson and
 * toJsonText write a record; fromJson and fromJsonText return an empty result on failure and put
 * the reason in an optional error text. The tests fix what absent, missing, null, unknown and
 * wrongly typed values turn into, since those are distinct cases with different outcomes. Round
 * trips are compared through their JSON form.
 */
#include "model/Json.h"
#include "model/BilgiEkraniSettings.h"
#include "model/LocalPlayerData.h"
#include "model/OnlineSohbetData.h"
#include "model/PlayerData.h"
#include "model/PreferencesObject.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

// A record with something in every kind of field: lists, nested records, enumerations, absent values, floats.
PlayerData fullRecord()
{
    PlayerData record;
    record.chatDegiskenleri = {{"isim", "İpek"}, {"mod", "tarot"}};
    record.tanismaTarihi = PlayerData::Date(2024, 2, 3, 9, 5, 7);
    record.kullaniciSehriEnlem = 41.0082f;
    // 0.1 has no exact binary form, so it shows whether a float is written in its short form or
    // with the digits it gains when widened to a double.
    record.energy = 0.1f;
    record.profilePhotoLink = QStringLiteral("uid.jpg");
    record.bugunGelenMods = {PlayerData::BugunGelenMod("kahve")};
    record.counterModDatas = {PlayerData::CounterModData("tarot", 4)};
    record.falModlariIstatistik = {PlayerData::FalModlariIstatistik("kahve", {"a", "b"})};
    record.clenderSave.emplace().lastMonth = 2;
    RenderedText::Text entry;
    entry.mod = QStringLiteral("online ruya gpt");
    entry.text = QStringLiteral("Rüyanda \"deniz\" gördün.\n");
    entry.gptFortuneType = FortuneType::dertles;
    entry.uIInformation.showTimeStamp = 1'706'950'000;
    // Too large for 32 bits, so a narrower field on the way would change it.
    entry.uIInformation.firstTimeStamp = 1'706'940'000'123;
    record.renderedTexts = {RenderedText("son5Metin"), RenderedText("kahve")};
    record.renderedTexts[0].renderedTexts = {std::make_shared<RenderedText::Text>(entry)};
    return record;
}

// For texts that must be refused. If the reading succeeds, the expectation fails and shows the
// text. It is EXPECT and not ASSERT because ASSERT returns without a value and cannot be used
// here.
std::string errorOf(const char* text)
{
    QString error;
    EXPECT_FALSE(fromJsonText<PlayerData>(text, &error)) << text;
    return error.toStdString();
}

TEST(JsonTest, ANewRecordHasNullForAbsentValuesAndEmptyListsAndReadsBackTheSame)
{
    const Json json = toJson(PlayerData());

    EXPECT_TRUE(json.at("profilePhotoLink").is_null());
    EXPECT_TRUE(json.at("clenderSave").is_null());
    // Lists are written as [] and absent values as null; the reader tells these apart, so the
    // writer must too.
    EXPECT_EQ(json.at("chatDegiskenleri"), Json::array());
    EXPECT_EQ(json.at("renderedTexts"), Json::array());
    EXPECT_EQ(json.at("tanismaTarihi").dump(),
              R"({"day":0,"month":0,"year":0,"hour":0,"minute":0,"second":0})");
    EXPECT_FALSE(json.contains("adminPassword"));
    // The first key is the first field, not the alphabetically first one, so the keys keep the
    // order in which they are written.
    EXPECT_EQ(json.begin().key(), "chatDegiskenleri");

    const auto back = fromJson<PlayerData>(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(toJson(*back), json);
}

TEST(JsonTest, AFullRecordSurvivesTheRoundTripAndFloatsKeepTheirShortForm)
{
    const Json json = toJson(fullRecord());
    // Widened to a double, 0.1f would print as 0.10000000149011612. The short form still reads
    // back as the same float, which is checked below.
    EXPECT_EQ(json.at("energy").dump(), "0.1");
    EXPECT_EQ(json.at("kullaniciSehriEnlem").dump(), "41.0082");
    // Enumerations are written as numbers, so reordering their values would change the meaning of
    // saved records.
    EXPECT_EQ(json.at("renderedTexts")[0]["renderedTexts"][0]["gptFortuneType"], 1);

    QString error;
    const auto back = fromJsonText<PlayerData>(toJsonText(fullRecord()), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(toJson(*back), json);
    EXPECT_EQ(back->energy, 0.1f);
    EXPECT_EQ(back->renderedTexts[0].renderedTexts[0]->uIInformation.firstTimeStamp, 1'706'940'000'123);
}

// _value and Value feed the same level, and the reader applies them in text order: 3 then 5 gives
// 5, and 5 then 3 gives 3. Either one alone is enough.
TEST(JsonTest, ACounterCarriesItsLevelTwiceAndTheLaterKeyWins)
{
    EXPECT_EQ(toJson(PlayerData::CounterModData("tarot", 3)).dump(),
              R"({"mod":"tarot","_value":3,"Value":3})");

    const struct {
        const char* json;
        int level;
    } cases[] = {
        {R"({"_value":3,"Value":5})", 5},
        {R"({"Value":5,"_value":3})", 3},
        {R"({"Value":5})", 5},
        {R"({"_value":3})", 3},
    };
    for (const auto& test : cases) {
        const auto counter = fromJsonText<PlayerData::CounterModData>(test.json);
        ASSERT_TRUE(counter) << test.json;
        EXPECT_EQ(counter->Value(), test.level) << test.json;
    }
}

// A missing key leaves whatever a new record holds, which is not the same as empty: renderedTexts
// is present with no entries, while closedMods is absent.
TEST(JsonTest, MissingKeysKeepTheNewRecordsValuesAndUnknownKeysAreIgnored)
{
    QString error;
    const auto device = fromJsonText<LocalPlayerData>(
        R"({"lastIOSVersion":"1.4.0","someLaterField":{"x":[1,2]},"adminPassword":"hunter2"})", &error);
    ASSERT_TRUE(device) << error;
    EXPECT_EQ(device->lastIOSVersion, "1.4.0");
    EXPECT_TRUE(device->renderedTexts && device->renderedTexts->empty());
    EXPECT_TRUE(device->karsilamaMetniData);
    EXPECT_FALSE(device->closedMods);

    const auto chat = fromJsonText<OnlineSohbetData>(R"({"ID":"x1","kazima":{"kazimaModu":"quiz sonu"}})");
    ASSERT_TRUE(chat);
    EXPECT_TRUE(chat->sohbetBititmindeAnamenuyeDon);
    // The rule also holds inside a nested record: giving kazimaModu alone leaves kazimaOrani at
    // its starting 50.
    EXPECT_EQ(chat->kazima.kazimaOrani, 50);
    EXPECT_EQ(chat->kazima.kazimaModu, "quiz sonu");
}

// An explicit null overrides the new record's value, unlike a missing key. It makes an optional
// value absent, a text or list empty, a number 0, a flag false and a plain record new.
TEST(JsonTest, NullReadsAsAbsentEmptyOrNew)
{
    QString error;
    const auto device = fromJsonText<LocalPlayerData>(
        R"({"renderedTexts":null,"closedMods":["tarot"],"lastAndroidVersion":null,"releaseVersions":null,
            "karsilamaMetniData":null})",
        &error);
    ASSERT_TRUE(device) << error;
    // Absent although a new device record has an empty list here; CheckInboxDataType relies on
    // this difference.
    EXPECT_FALSE(device->renderedTexts);
    EXPECT_EQ(device->closedMods, std::vector<QString>{"tarot"});
    EXPECT_EQ(device->lastAndroidVersion, "");
    EXPECT_TRUE(device->releaseVersions.empty());
    EXPECT_FALSE(device->karsilamaMetniData);
    // A moved inbox stays moved.
    EXPECT_TRUE(toJson(*device).at("renderedTexts").is_null());

    const auto record = fromJsonText<PlayerData>(
        R"({"tanismaTarihi":null,"renderedTexts":[null],"energy":null,"isAdmin":null})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->tanismaTarihi, PlayerData::Date());
    EXPECT_EQ(record->energy, 0);
    EXPECT_FALSE(record->isAdmin);

    PlayerData broken;
    // JSON has no way to write NaN, so the value comes back as 0, the same as a null number.
    broken.konsantrasyon = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(fromJson<PlayerData>(toJson(broken))->konsantrasyon, 0);
    // The null inside the list still counts as one entry instead of being dropped.
    ASSERT_EQ(record->renderedTexts.size(), 1u);
}

// The message starts with the path to the field, with list positions counted from 0, so [1] is the
// second list.
TEST(JsonTest, AValueOfTheWrongKindIsAnErrorThatNamesTheField)
{
    EXPECT_EQ(errorOf(R"({"renderedTexts":[{},{"renderedTexts":[{"isOpened":"yes"}]}]})"),
              "renderedTexts[1].renderedTexts[0].isOpened: expected true or false, found a text");
    EXPECT_EQ(errorOf(R"({"profilePhotoNum":2.5})"),
              "profilePhotoNum: expected a whole number of 32 bits, found the number 2.5");
    // 4294967296 is 2 to the power of 32, one more than even an unsigned 32-bit number holds; it
    // is refused instead of wrapping to 0.
    EXPECT_EQ(errorOf(R"({"profilePhotoNum":4294967296})"),
              "profilePhotoNum: expected a whole number of 32 bits, found the number 4294967296");
    EXPECT_EQ(
        errorOf(R"({"renderedTexts":[{"renderedTexts":[{"gptFortuneType":2}]}]})"),
        "renderedTexts[0].renderedTexts[0].gptFortuneType: expected one of the numbers 0 to 1, found the "
        "number 2");
    EXPECT_EQ(errorOf(R"({"chrashMods":"tarot"})"), "chrashMods: expected a list, found a text");
    EXPECT_EQ(errorOf(R"({"energy":"5"})"), "energy: expected a number, found a text");
    // A valid JSON number, but far beyond the largest float of about 3.4e38, so it is refused
    // instead of becoming infinite.
    EXPECT_EQ(errorOf(R"({"energy":1e300})"), "energy: expected a number, found the number 1e+300");
    EXPECT_EQ(errorOf(R"({"kullaniciEmail":7})"), "kullaniciEmail: expected a text, found the number 7");
    // A mistake at the top level has no field to name, so the message starts without a path.
    EXPECT_EQ(errorOf(R"([1,2])"), "expected an object, found a list");
    // A text cut off in the middle fails in the parser, before there are fields to check.
    EXPECT_EQ(errorOf(R"({"energy":)"), "not JSON, or nested deeper than 128 levels");

    // Whole numbers written as floats are still whole numbers; the timestamps are 64 bits wide.
    const auto record = fromJsonText<PlayerData>(R"({"profilePhotoNum":3.0,"renderedTexts":[{"renderedTexts":
        [{"uIInformation":{"firstTimeStamp":1706940000123}}]}]})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->profilePhotoNum, 3);
}

TEST(JsonTest, AStrictReadingRefusesKeysThatNoFieldHas)
{
    QString error;
    // Unknown keys are ignored unless this is set. It catches slips such as coins for coin, which
    // would otherwise leave the price unset without notice.
    JsonReading strict{.rejectUnknownKeys = true};
    EXPECT_FALSE(fromJsonText<BilgiEkraniSettings>(
        R"({"inbox":{"inboxElements":[{"mod":"kahve","coins":3}]}})", &error, strict));
    EXPECT_EQ(error, "inbox.inboxElements[0].coins: no such field");
    // Strictness concerns extra keys, not missing ones: _value is left out and the reading still
    // succeeds.
    EXPECT_TRUE(fromJsonText<PlayerData::CounterModData>(R"({"mod":"x","Value":2})", &error, strict))
        << error;
}

TEST(JsonTest, APackageIsAnArrayWhoseNullEntriesStayNull)
{
    auto chat = std::make_shared<OnlineSohbetData>();
    chat->ID = QStringLiteral("a");
    // emplace_back returns the new answer, so the override is set in place.
    chat->cevaplar.emplace_back().uIEnerjiKonsOverwrite = CevapSohbet::EnerjiKonsantrasyon{0, 2};
    const Array<SharedChat> package{chat, nullptr};

    const Json json = toJson(package);
    ASSERT_EQ(json.size(), 2u);
    // The null keeps its slot in both directions, so the positions of the other chats do not
    // shift.
    EXPECT_TRUE(json[1].is_null());
    // Whole floats are written with .0, which keeps them recognisable as floats in the text.
    EXPECT_EQ(json[0]["cevaplar"][0]["uIEnerjiKonsOverwrite"].dump(), R"({"enerji":0.0,"kons":2.0})");
    EXPECT_EQ(json[0]["oncelik"], 0);

    const auto back = fromJson<Array<SharedChat>>(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(toJson(*back), json);
}

// The top level here is a list, not a record. The second entry gives just its mod, so its
// countPlus stays at 0.
TEST(JsonTest, AQuotaListReadsFromTheOnlineNode)
{
    const auto quotas = fromJsonText<std::vector<PreferencesObject::BugunGelenMod>>(
        R"([{"mod":"kahve","countPlus":2,"uIInformation":{"title":"Kahve Falı"}},{"mod":"tarot"}])");
    ASSERT_TRUE(quotas);
    ASSERT_EQ(quotas->size(), 2u);
    EXPECT_EQ((*quotas)[0].uIInformation.title, "Kahve Falı");
    EXPECT_EQ((*quotas)[1].countPlus, 0);
}

} // namespace
} // namespace lurova::test
