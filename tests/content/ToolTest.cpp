/*
 * Tests the content tool mostly from outside: the program is started as a process, and its exit
 * code, output and error lines are compared, along with the files it leaves behind. Where the
 * output is a package or a settings file, the tests read it back with the model's own readers, or
 * let the dump command turn it into JSON. Exit code 1 stands for content or files that are
 * refused, 2 for a command line that is not understood.
 */
#include "ContentFolder.h"
#include "content/Build.h"
#include "model/Json.h"
#include "model/PlayerData.h"
#include "model/RecordNrbf.h"
#include "platform/Files.h"
#include "support/Printers.h"

#include <nlohmann/json.hpp>

#include <QProcess>
#include <gmock/gmock.h>

namespace lurova::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What a finished process left behind. Errors are kept as separate lines so that a test can count
// them.
struct ToolRun {
    int exitCode = -1;
    QString out;
    QStringList errors;
};

// Blocks until the program ends, for at most a minute, and only then collects both channels. Empty
// error lines are dropped, so a trailing line feed does not count as an error.
ToolRun runTool(const QStringList& arguments)
{
    QProcess process;
    process.start(programPath("lurova-content"), arguments);
    process.waitForFinished(60'000);
    ToolRun run{process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()), {}};
    run.errors = QString::fromUtf8(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    return run;
}

// Keeps the order of the chats, so comparisons with it check the order as well.
std::vector<QString> ids(const Array<OnlineSohbetData>& chats)
{
    std::vector<QString> ids;
    for (const OnlineSohbetData& chat : chats)
        ids.push_back(chat.ID);
    return ids;
}

TEST(ToolTest, BuildWritesFourPackagesThatDumpInTheirLanguage)
{
    const ContentFolder folder;
    QTemporaryDir out;
    const ToolRun build = runTool({"build", "--content", folder.root(), "--out", out.path()});
    // An ASSERT, since the rest of the test reads the files of this build; the error lines are
    // printed as the reason.
    ASSERT_EQ(build.exitCode, 0) << build.errors.join(u'\n');
    EXPECT_THAT(build.errors, IsEmpty());

    // The English package goes through the dump command, the Turkish one below is decoded in this
    // process, so both ways of reading a package are covered.
    const ToolRun dump = runTool({"dump", out.filePath("packages/onlineEng.lurova")});
    ASSERT_EQ(dump.exitCode, 0);
    const auto chats = nlohmann::ordered_json::parse(dump.out.toStdString());
    ASSERT_TRUE(chats.is_array());
    ASSERT_EQ(chats.size(), 5u);
    EXPECT_EQ(chats[0]["ID"], "ilk");
    EXPECT_EQ(chats[0]["aciklamalar"], nlohmann::ordered_json::array({"Welcome."}));
    EXPECT_EQ(chats[2]["cevaplar"][0]["cevapVaryasyonlari"][0], "Coffee");
    EXPECT_EQ(chats[3]["imageID"], "fincan");

    const auto turkish =
        nrbf::readNrbf<Array<OnlineSohbetData>>(*readFile(out.filePath("packages/online.lurova")));
    ASSERT_TRUE(turkish) << turkish.error().toString();
    EXPECT_THAT(ids(*turkish), ElementsAre("ilk", "tekrar", "menu", "kahve", "bulmaca"));
    EXPECT_EQ(turkish->at(0).aciklamalar, std::vector<QString>{"Hoş geldin."});
    for (const char* file : {"smallOnline.lurova", "smallOnlineEng.lurova"})
        EXPECT_TRUE(QFile::exists(out.filePath(QString("packages/") + file))) << file;
    // The app reads the settings assets back as the records they were bound to.
    QString problem;
    // Unknown keys are refused here, so a setting written under a name that the record lacks fails
    // the test instead of being passed over.
    const auto preferences = fromJsonText<PreferencesObject>(
        *readFile(out.filePath("settings/Preferences.json")), &problem, {.rejectUnknownKeys = true});
    ASSERT_TRUE(preferences) << problem;
    EXPECT_EQ(preferences->smallPackageMods, std::vector<QString>{"ilk geliş"});
}

TEST(ToolTest, TheSmallPackageHoldsItsModesAndWhatTheyLinkTo)
{
    // The extra file adds three chats to the five of the base, which makes the eight of the full
    // package.
    const ContentFolder folder("packages/linked.yaml");
    content::Content content(folder.root());
    ASSERT_TRUE(content::checkContent(content)) << content.report().lines().join(u'\n');
    const std::vector<content::Package> packages = content::packagesOf(content);
    ASSERT_EQ(packages.size(), 4u);
    EXPECT_EQ(packages[0].fileName, "online.lurova");
    EXPECT_EQ(packages[0].chats.size(), 8u);
    EXPECT_EQ(packages[2].fileName, "smallOnline.lurova");
    // Four of the eight remain: 'ilk' from the base and the three chats of the extra file.
    EXPECT_THAT(ids(packages[2].chats), ElementsAre("ilk-soru", "ilk-cevap", "ilk-son", "ilk"));
    EXPECT_EQ(packages[3].fileName, "smallOnlineEng.lurova");
    // Index 1 is 'ilk-cevap' in the Turkish list above; the English package holds its translation
    // at the same place.
    EXPECT_EQ(packages[3].chats[1].aciklamalar, std::vector<QString>{"Here is the answer."});
}

TEST(ToolTest, CheckCountsTheChatsModesAndWordsOfEachLanguage)
{
    const ContentFolder folder;
    const ToolRun run = runTool({"check", "--content", folder.root()});
    // The totals belong to the base fixtures, so a chat or a word added there changes the line
    // expected below.
    ASSERT_EQ(run.exitCode, 0) << run.errors.join(u'\n');
    // "Yine geldin." against "You came back.": each language counts its own words.
    EXPECT_EQ(run.out, "Turkish: 5 chats, 5 modes, 13 words\nEnglish: 5 chats, 5 modes, 18 words\n");
}

TEST(ToolTest, CheckAndBuildStopAtProblems)
{
    const ContentFolder folder("faults/duplicate-id.yaml");
    QTemporaryDir out;
    // Both commands must give the same exit code and the same single message.
    for (const QStringList& arguments :
         {QStringList{"check", "--content", folder.root()},
          QStringList{"build", "--content", folder.root(), "--out", out.path()}}) {
        const ToolRun run = runTool(arguments);
        EXPECT_EQ(run.exitCode, 1);
        // The tool prints full paths, so the folder is put back in here, unlike in the lists that
        // ContentFolder::problems() shortens.
        EXPECT_THAT(run.errors,
                    ElementsAre(folder.root() + "/chats/fault.yaml:4: duplicate id 'ikiz', first at " +
                                folder.root() + "/chats/fault.yaml:1"));
    }
    // The build had this folder as its target and must stop before it writes the package.
    EXPECT_FALSE(QFile::exists(out.filePath("packages/online.lurova")));
}

TEST(ToolTest, DumpShowsASaveFileAndRefusesWhatItCannotRead)
{
    QTemporaryDir folder;
    PlayerData player;
    player.energy = 18;
    player.chatDegiskenleri.push_back({"isim", "ipek"});
    ASSERT_TRUE(writeAtomically(folder.filePath("save.lurova"), nrbf::writeNrbf(player)));
    const ToolRun save = runTool({"dump", folder.filePath("save.lurova")});
    ASSERT_EQ(save.exitCode, 0) << save.errors.join(u'\n');
    const auto json = nlohmann::ordered_json::parse(save.out.toStdString());
    EXPECT_EQ(json["energy"], 18);
    EXPECT_EQ(json["chatDegiskenleri"][0]["degiskenDegeri"], "ipek");
    // The link was never set, and dump shows that as null, not as an empty text.
    EXPECT_TRUE(json["profilePhotoLink"].is_null());

    // A package may hold null entries; they stay null.
    auto chat = std::make_shared<OnlineSohbetData>();
    chat->ID = "tek";
    // Elements are pointers here because an array of plain chats could not hold a null entry.
    const Array<std::shared_ptr<OnlineSohbetData>> package{chat, nullptr};
    ASSERT_TRUE(writeAtomically(folder.filePath("online.lurova"), nrbf::writeNrbf(package)));
    const ToolRun withNull = runTool({"dump", folder.filePath("online.lurova")});
    ASSERT_EQ(withNull.exitCode, 0) << withNull.errors.join(u'\n');
    const auto chats = nlohmann::ordered_json::parse(withNull.out.toStdString());
    ASSERT_EQ(chats.size(), 2u);
    EXPECT_EQ(chats[0]["ID"], "tek");
    EXPECT_TRUE(chats[1].is_null());

    ASSERT_TRUE(writeAtomically(folder.filePath("bozuk.lurova"), "not a stream at all"));
    // A damaged stream whose names are no UTF-8 is refused as well, never shown half or aborted.
    QByteArray garbled = nrbf::writeNrbf(Array<std::shared_ptr<OnlineSohbetData>>{chat});
    // Without this name in the stream the replacement would change nothing, and an intact file
    // would be tested.
    ASSERT_TRUE(garbled.contains("aciklamalar"));
    // The eleven bytes take the place of eleven letters, so lengths and positions in the stream
    // stay right and only the encoding is broken. None of these byte values can occur in UTF-8.
    garbled.replace("aciklamalar", "\xff\xfe\xfd\xfc\xfb\xfa\xf9\xf8\xf7\xf6\xf5");
    ASSERT_TRUE(writeAtomically(folder.filePath("harf.lurova"), garbled));
    // The first file was never written, the second is plain text, the third has the garbled name.
    for (const QString& file :
         {folder.filePath("yok.lurova"), folder.filePath("bozuk.lurova"), folder.filePath("harf.lurova")}) {
        const ToolRun run = runTool({"dump", file});
        EXPECT_EQ(run.exitCode, 1);
        // Must hold before the first line is read below.
        ASSERT_EQ(run.errors.size(), 1) << file;
        EXPECT_TRUE(run.errors[0].startsWith(file + ": ")) << run.errors[0];
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST(ToolTest, AWrongCommandLineOrFolderIsRefused)
{
    // The folder exists but has no chats/ in it, which is what the message complains about.
    const QTemporaryDir empty;
    const ToolRun nowhere = runTool({"check", "--content", empty.path()});
    EXPECT_EQ(nowhere.exitCode, 1);
    EXPECT_THAT(nowhere.errors, ElementsAre(empty.path() + ": no content folder (it holds chats/)"));

    // An unknown command is answered with the usage text, recognised by its line for build.
    const ToolRun run = runTool({"bake"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.join(u'\n').contains("lurova-content build"));
}

} // namespace
} // namespace lurova::test
