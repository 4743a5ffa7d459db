/*
 * Runs the content checker over throwaway copies of the fixture folder and compares its
 * complaints, word for word, with what is expected. One test takes the plain base folder and wants
 * silence. The other walks a table in which a row pairs one faulty fixture with the exact messages
 * it must cause. Both go through ContentFolder, which copies the files, loads and checks them, and
 * cuts the temporary path out of the report, so the expected text can name paths relative to the
 * content folder.
 */
#include "ContentFolder.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace lurova::test {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

// The faulty fixtures of the next test are laid over this same base. A problem in the base itself
// would show up as an extra line in their exact lists too, so when many rows fail at once, look at
// this test first.
TEST(CheckTest, TheFixtureContentIsClean)
{
    // The folder is a temporary that lives until the end of this statement, and its directory is
    // deleted with it. That is enough here because problems() returns its lines by value.
    EXPECT_THAT(ContentFolder().problems(), IsEmpty());
}

// One row of the table below. The rows are filled by position, so the order of these fields
// matters: a new field belongs at the end and needs a default, or the existing rows change their
// meaning.
struct Fault {
    // Path below the fixtures' faults/ folder, which the loop puts in front of it.
    const char* file;
    // The full report in the order in which it is told, not a selection. Paths inside a message
    // are shortened as well, since the folder is removed wherever it occurs in a line: the
    // duplicate id reads "first at chats/fault.yaml:1".
    std::vector<const char*> lines;
    // The expected messages of a row start with this path. Rows about chats leave it at the
    // default, while rows about a settings file name that file as their third value.
    const char* destination = "chats/fault.yaml";
};

// A message carries the file and line of the slip, so adding or removing a line near the top of a
// fixture shifts the numbers expected here. Edit the fixture and its row together.
TEST(CheckTest, EachFaultIsToldAtItsLine)
{
    const Fault faults[] = {
        {"unknown-field.yaml", {"chats/fault.yaml:3: unknown field 'renk' of Sohbet"}},
        {"duplicate-id.yaml", {"chats/fault.yaml:4: duplicate id 'ikiz', first at chats/fault.yaml:1"}},
        {"beside-panel.yaml",
         {"chats/fault.yaml:1: the chat 'takvim-sessiz' is shown beside an open panel and needs an answer or "
          "a "
          "timer",
          "chats/fault.yaml:2: the mode 'tarot dilek kartı seç' is reached by no chain of answers, "
          "hand-backs and "
          "menus",
          "chats/fault.yaml:5: the chat 'takvim-biten' is shown beside an open panel and must not end in the "
          "mode 'ana menu'",
          "chats/fault.yaml:13: the mode 'kazı' is reached by no chain of answers, hand-backs and menus"}},
        {"broken-link.yaml",
         {"chats/fault.yaml:4: broken link: the timer chat 'yok-boyle' is no chat's id",
          "chats/fault.yaml:8: broken link: the next chat 'hic-yok' is no chat's id",
          "chats/fault.yaml:15: broken link: the scratch chat 'kazi-yok' is no chat's id"}},
        {"missing-files.yaml",
         {"chats/fault.yaml:3: missing picture 'kayip-resim': no such file under art/ or "
          "online/files/Images/",
          "chats/fault.yaml:4: missing sound 'kayip-ses': no such file under media/ or "
          "online/files/Sounds/"}},
        {"missing-language.yaml",
         {"chats/fault.yaml:4: missing language: en", "chats/fault.yaml:6: missing language: en",
          "chats/fault.yaml:9: missing language: 'aciklama' has no English 'aciklamaEng'; write it as tr: "
          "and en:"}},
        {"settings/Preferences.yaml",
         {"settings/Preferences.yaml:1: the mode 'tarotbugungeldi' is reached here, but no chat of it always "
          "passes (one whose only conditions are its modes and that may repeat)",
          "settings/Preferences.yaml:5: the mode 'Kahve Ustasi' is reached here, but no chat of it always "
          "passes "
          "(one whose only conditions are its modes and that may repeat)",
          "settings/Preferences.yaml:5: the mode 'Kahve Ustasi' has upper case; modes are matched exactly "
          "and "
          "written in lower case",
          "settings/Preferences.yaml:6: the counter mode 'tarot' has no counters",
          "settings/Preferences.yaml:6: the counter of the mode 'tarot' is never used: the mode is reached "
          "by "
          "no chain",
          "settings/Preferences.yaml:8: the daily quota of the mode 'tarot' is never used: the mode is "
          "reached "
          "by no chain",
          "settings/Preferences.yaml:9: missing picture 'kayip-yukleniyor': no such file under art/ or "
          "online/files/Images/"},
         "settings/Preferences.yaml"},
        // The calendar's mode comes from its settings, so a slip there is told as a mode without chats.
        {"settings/FortuneClenderData.yaml",
         {"settings/FortuneClenderData.yaml:2: the mode 'takvim gunu' is reached here, but no chat of it "
          "always passes (one whose only conditions are its modes and that may repeat)"},
         "settings/FortuneClenderData.yaml"},
        {"game-chats.yaml",
         {"chats/fault.yaml:1: the chat of 'bulmaca şekil' runs during the block puzzle: it needs an answer "
          "or a "
          "timer",
          "chats/fault.yaml:9: the chat of 'bulmaca satır' runs during the block puzzle: it may not hand "
          "over at "
          "its end"}},
        {"game-settings.yaml",
         {"settings/TivraTrisSettings.yaml:2: the mode 'bulmaca' ends the block puzzle, but lies in its set "
          "of "
          "modes",
          "settings/TivraTrisSettings.yaml:4: the mode 'bulmaca satır' ends the block puzzle, but lies in "
          "its "
          "set of modes"},
         "settings/TivraTrisSettings.yaml"},
        {"photo-tiles.yaml",
         {"chats/fault.yaml:7: the last photo tile sets a mode; the reading writes the mode it finds",
          "chats/fault.yaml:7: the last photo tile has a price; the reading is paid where it is chosen",
          "chats/fault.yaml:7: the last photo tile names a next chat; the chat goes on in the mode found",
          "chats/fault.yaml:9: a photo grid of 16 tiles; it holds at most 15"}},
        {"saved-reading.yaml",
         {"chats/fault.yaml:2: the mode 'kahve fincan' is reached by no chain of answers, hand-backs and "
          "menus",
          "chats/fault.yaml:6: the reading saved in the mode 'kahve telve' has no inbox element: it is filed "
          "as "
          "a plain notification",
          "chats/fault.yaml:6: the reading saved in the mode 'kahve telve' does not end the refunded flow of "
          "'kahve': closing the app on it gives the price back",
          "chats/fault.yaml:6: the mode 'kahve telve' is reached by no chain of answers, hand-backs and "
          "menus"}},
        {"silent-answer.yaml", {"chats/fault.yaml:6: an answer needs its text, in both languages"}},
        {"doubled-phrase.yaml",
         {"chats/fault.yaml:4: a phrase stands twice in a row: 'A fish is good fortune'"}},
        {"bare-name.yaml",
         {"chats/fault.yaml:4: the name is addressed without a comma: 'Güzel {{isim}}'",
          "chats/fault.yaml:11: the name is addressed without a comma: 'six {{isim}}'"}},
        {"unserved-mode.yaml",
         {"chats/fault.yaml:5: the mode 'tarot' is reached here, but no chat of it always passes (one whose "
          "only "
          "conditions are its modes and that may repeat)",
          "chats/fault.yaml:6: the mode 'kosullu' is reached here, but no chat of it always passes (one "
          "whose only "
          "conditions are its modes and that may repeat)"}},
        {"templates.yaml",
         {"chats/fault.yaml:5: nothing fills {{foo}}",
          "chats/fault.yaml:5: {{renk}} prints the chat variable \"renk\", which may be unset and has no "
          "default",
          "chats/fault.yaml:5: {{kelime, a | {{hafiza, kahve=yeni}}}} holds {{hafiza, kahve=yeni}}, which is "
          "filled later: its braces end the block early"}},
        // A link from a chat that nothing reaches is no road: the room behind the door, its key and the
        // far room that leads into it stay out of reach.
        {"unreached.yaml",
         {"chats/fault.yaml:6: the mode 'kayıp oda' is reached by no chain of answers, hand-backs and menus",
          "chats/fault.yaml:9: the special function 'paylas' is run by no chat that is reached",
          "chats/fault.yaml:12: the mode 'uzak oda' is reached by no chain of answers, hand-backs and "
          "menus"}},
        {"upper-case-mode.yaml",
         {"chats/fault.yaml:2: the mode 'Kahve' has upper case; modes are matched exactly and written in "
          "lower case",
          "chats/fault.yaml:2: the mode 'Kahve' is reached by no chain of answers, hand-backs and menus",
          "chats/fault.yaml:8: the mode 'İLK GELİŞ' is reached here, but no chat of it always passes (one "
          "whose "
          "only conditions are its modes and that may repeat)",
          "chats/fault.yaml:8: the mode 'İLK GELİŞ' has upper case; modes are matched exactly and written in "
          "lower "
          "case"}},
    };
    // A row gets a fresh folder, so the fault of one row cannot leak into the report of the next.
    for (const Fault& fault : faults) {
        // The rows share a single expectation, so a failure would otherwise point at the same
        // source line whichever fixture caused it.
        SCOPED_TRACE(fault.file);
        // Built as a QStringList, the type that problems() returns, so the two lists compare
        // directly.
        QStringList expected;
        // The messages hold Turkish letters such as 'ş' and 'İ'. They are decoded as UTF-8 to
        // match the text that the checker read from the fixtures.
        for (const char* line : fault.lines)
            expected << QString::fromUtf8(line);
        // Equality of the lists covers number, wording and order, also among messages of one line:
        // for 'Kahve Ustasi' the missing chat is told before the upper case. An EXPECT rather than
        // an ASSERT lets the remaining rows run after a mismatch.
        EXPECT_EQ(ContentFolder(QString("faults/") + fault.file, fault.destination).problems(), expected);
    }
}

} // namespace
} // namespace lurova::test
