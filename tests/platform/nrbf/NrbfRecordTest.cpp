/*
 * Writes records to the binary format of the C# formatter, reads them back and compares the
 * results, both for our own streams and for a stored stream of the peer. The sample record is
 * compared through its description, while the larger save and chat records are compared by writing
 * them a second time. A second record type bound to the same class name shows that fields are
 * matched by name. The last tests cover the JSON form of a stream and the shortening of type
 * names.
 */
#include "SampleRecord.h"
#include "model/OnlineSohbetData.h"
#include "model/PlayerData.h"
#include "model/RecordNrbf.h"
#include "platform/Files.h"
#include "platform/nrbf/NrbfJson.h"
#include "support/Printers.h"
#include "support/TestEnvironment.h"

namespace lurova::test {

// The sample's class, read by a record that knows only some of its members and has one of its own.
struct Lean {
    QString id;
    Mood mood = Mood::calm;
    std::vector<QString> words;
    // Neither empty nor null, so the test can tell a null read from the stream from a field that
    // was left alone.
    QString note = "unset";
    std::vector<Sample::Step> steps;
    std::vector<qint32> counts;
    // The sample has no such field, so this default must survive the reading.
    qint32 extra = 42;
};

} // namespace lurova::test

// Bound to the same class name as the sample, so a stream written from a Sample can be read as a
// Lean.
LUROVA_RECORD(lurova::test::Lean, "Sample", id, mood, words, note, steps, counts, extra)

namespace lurova::test {
namespace {

using nrbf::readNrbf;
using nrbf::writeNrbf;

// A missing fixture gives empty bytes, which the reader refuses, so a test fails at its check of
// the result and does not go on with no data.
QByteArray peerFixture()
{
    return readFile(fixturePath("platform/nrbf/fixtures/peer-sample.bin")).value_or(QByteArray());
}

TEST(NrbfRecordTest, ARecordComesBackWhole)
{
    const auto back = readNrbf<Sample>(writeNrbf(sampleValue()));
    ASSERT_TRUE(back.ok()) << back.error().toString();
    EXPECT_EQ(describe(*back), describe(sampleValue()));
    // The descriptions would also agree for two equal copies, so the pointers themselves are
    // compared.
    EXPECT_EQ(back->first.get(), back->second.get()) << "one shared object stays one";
}

TEST(NrbfRecordTest, AStreamOfTheStandardFormatterReads)
{
    // Written by the peer's formatter: its lists keep spare capacity, its strings and enumerations are laid
    // out as that formatter does.
    const auto read = readNrbf<Sample>(peerFixture());
    ASSERT_TRUE(read.ok()) << read.error().toString();
    EXPECT_EQ(describe(*read), describe(sampleValue()));
}

TEST(NrbfRecordTest, MembersMatchFieldsByName)
{
    // Reads the sample's stream into the smaller record: fields that Lean does not know must be
    // skipped without disturbing those that follow.
    const auto lean = readNrbf<Lean>(writeNrbf(sampleValue()));
    ASSERT_TRUE(lean.ok()) << lean.error().toString();
    EXPECT_EQ(lean->id, sampleValue().id);
    EXPECT_EQ(lean->note, "") << "a null text reads as empty";
    EXPECT_EQ(lean->steps, sampleValue().steps);
    EXPECT_EQ(lean->extra, 42) << "a field that the stream lacks keeps its default";
}

TEST(NrbfRecordTest, EachDistinctStringIsWrittenOnce)
{
    const QByteArray bytes = writeNrbf(sampleValue());
    // The sample's word list holds "kahve" twice, so a single occurrence means that the second is
    // a reference to the first.
    EXPECT_EQ(bytes.count("kahve"), 1);
    // The class name, its member count 2 in four bytes, then the first member's name with its
    // length 4 in front: 11 + 4 + 1 + 4 = 20 bytes. The length is passed because the zero bytes
    // would otherwise end the text early.
    const QByteArray stepClass("Sample+Step\x02\0\0\0\x04text", 20);
    EXPECT_EQ(bytes.count(stepClass), 1) << "a class is described once, then borrowed by id";
}

TEST(NrbfRecordTest, AnArrayRootHoldsNullEntries)
{
    using Package = lurova::Array<std::shared_ptr<Sample>>;
    // The last entry is a record of defaults, whose own null and empty members must come back next
    // to a full record and a null entry.
    const Package package{std::make_shared<Sample>(sampleValue()), nullptr, std::make_shared<Sample>()};
    const auto back = readNrbf<Package>(writeNrbf(package));
    ASSERT_TRUE(back.ok()) << back.error().toString();
    ASSERT_EQ(back->size(), 3u);
    EXPECT_EQ(describe(*back->at(0)), describe(sampleValue()));
    EXPECT_EQ(back->at(1), nullptr);
    EXPECT_EQ(describe(*back->at(2)), describe(Sample{}));
}

// The writer is deterministic, so a record that comes back writes the same bytes again.
TEST(NrbfRecordTest, TheSaveRecordAndAPackageComeBackWhole)
{
    PlayerData player;
    player.chatDegiskenleri = {{"isim", "İpek"}, {"burc", "yay"}};
    player.tanismaTarihi = PlayerData::Date(2026, 12, 29, 3, 4, 5);
    player.profilePhotoLink = "uid.jpg";
    player.energy = 12.5f;
    player.counterModDatas = {PlayerData::CounterModData("tarot", 3)};
    // The lists, the date and the optional calendar are filled so that the comparison covers more
    // than default values.
    player.clenderSave.emplace();
    const QByteArray save = writeNrbf(player);
    const auto playerBack = readNrbf<PlayerData>(save);
    ASSERT_TRUE(playerBack.ok()) << playerBack.error().toString();
    // Writing the copy again compares all written fields at once, without naming them here.
    EXPECT_EQ(writeNrbf(*playerBack), save);

    auto chat = std::make_shared<OnlineSohbetData>();
    chat->ID = "ilk";
    chat->aciklamalar = {"Merhaba {{isim}}"};
    chat->cevaplar.emplace_back().cevapVaryasyonlari = {"Selam"};
    chat->gerekliDegiskenler = {{"mod", "kahve"}};
    // The same chat is put in twice, with a null between, to show that sharing survives.
    const lurova::Array<SharedChat> package{chat, nullptr, chat};
    const QByteArray bytes = writeNrbf(package);
    const auto packageBack = readNrbf<lurova::Array<SharedChat>>(bytes);
    ASSERT_TRUE(packageBack.ok()) << packageBack.error().toString();
    EXPECT_EQ(writeNrbf(*packageBack), bytes);
    // Compares pointers: two equal copies would fail here.
    EXPECT_EQ(packageBack->at(0), packageBack->at(2)) << "a chat in two places is one record";
}

TEST(NrbfRecordTest, TheJsonFormShowsFieldsListsAndNulls)
{
    // Reads the stream as a general document, with the class names of Sample as those allowed in
    // it; no Sample is built on the way to JSON.
    const auto document = nrbf::Document::read(peerFixture(), nrbf::nrbfClasses<Sample>());
    ASSERT_TRUE(document.ok()) << document.error().toString();
    const auto json = nrbf::toJson(*document);
    ASSERT_TRUE(json.ok()) << json.error().toString();
    // The number 9007199254740993 is 2^53 + 1, which a double cannot hold, so it shows that large
    // integers keep their last digit. The enumeration appears as its number, lists show only their
    // real entries and not their spare capacity, nulls stay, and the object shared by "first" and
    // "second" is written out twice.
    EXPECT_EQ(json->dump(),
              R"({"id":"İpek ışık ☕","mood":2,"level":1.5,"ratio":-0.125,"big":9007199254740993,)"
              R"("flag":true,"words":["kahve","","kahve"],"steps":[{"text":"bir","weight":3},)"
              R"({"text":"iki","weight":1}],"counts":[],"tags":["x","y"],)"
              R"("row":[{"text":"r","weight":2},null,null],"levels":[0.25,-2.0],)"
              R"("spare":{"text":"yedek","weight":5},"note":null,)"
              R"("first":{"text":"ortak","weight":7},"second":{"text":"ortak","weight":7}})");
}

TEST(NrbfRecordTest, ClassNamesLoseTheirAssemblies)
{
    // The assembly behind a type's name is dropped at each level of nesting: "[Chat, Tool]"
    // becomes "[Chat]". Commas between type arguments stay, and so does the one in "Chat[,]",
    // which belongs to the array's rank.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Sample+Step", "Sample+Step"},
        {"System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral]]",
         "System.Collections.Generic.List`1[[System.String]]"},
        {"List`1[[List`1[[Chat, Tool, Version=2.0.0.0]], mscorlib, Version=4.0.0.0]]",
         "List`1[[List`1[[Chat]]]]"},
        {"Dictionary`2[[System.String, mscorlib],[Chat, Tool]]", "Dictionary`2[[System.String],[Chat]]"},
        {"Chat[,], Tool", "Chat[,]"},
    };
    for (const auto& [name, plain] : cases)
        EXPECT_EQ(nrbf::plainTypeName(name), plain) << name;
}

} // namespace
} // namespace lurova::test
