#include "content/Families.h"
#include "content/Report.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace lurova::test {
namespace {

using content::Node;
using testing::ElementsAre;
using testing::IsEmpty;

struct Unfolded {
    std::vector<Node> chats;
    QStringList problems;
};

// Loading and unfolding write to the same report, and its lines are read only after both, so
// problems of either step end up in the list.
Unfolded unfold(const char* yaml)
{
    content::Report report;
    const Node file = content::loadYamlText(yaml, "aile.yaml", report);
    Unfolded unfolded{content::unfoldChats(file, report), {}};
    unfolded.problems = report.lines();
    return unfolded;
}

// A missing key reads as an empty string, so a comparison fails instead of following a null
// pointer.
QString text(const Node& chat, std::string_view key)
{
    const Node* value = chat.find(key);
    return value ? value->text() : QString();
}

TEST(FamiliesTest, ATableMakesOneChatPerRowAtTheRowsLine)
{
    const Unfolded unfolded = unfold(R"(- ID: tek
- table:
    columns: [burc, burcEn]
    rows:
      - [koç, Aries]
      - [boğa, Taurus]
  chat:
    ID: burc-{row}
    say: {tr: "{burc} burcusun, {{isim}}.", en: "You are {burcEn}, {{isim}}."}
- table:
    rows:
      - {kart: ay, cevaplar: [{tr: Evet, en: Yes}]}
  chat:
    ID: kart-{kart}
    answers: "{cevaplar}"
)");
    EXPECT_THAT(unfolded.problems, IsEmpty());
    ASSERT_EQ(unfolded.chats.size(), 4u);
    EXPECT_EQ(text(unfolded.chats[0], "ID"), "tek");
    // Rows count from 1: index 0 is 'tek', so index 2 is the second row.
    EXPECT_EQ(text(unfolded.chats[2], "ID"), "burc-2");
    EXPECT_EQ(unfolded.chats[2].where().line, 6);
    EXPECT_EQ(unfolded.chats[2].find("ID")->where().line, 6);
    // Single braces take a cell, double braces stay for later filling.
    const Node& say = *unfolded.chats[1].find("say");
    EXPECT_EQ(text(say, "tr"), "koç burcusun, {{isim}}.");
    EXPECT_EQ(text(say, "en"), "You are Aries, {{isim}}.");
    EXPECT_EQ(text(unfolded.chats[3], "ID"), "kart-ay");
    // A pattern that is nothing but one cell takes over the list itself, not its text.
    EXPECT_TRUE(unfolded.chats[3].find("answers")->isSequence());
}

TEST(FamiliesTest, ABrokenTableSaysWhere)
{
    const Unfolded unfolded = unfold(R"(- table:
    columns: [a, b]
    rows:
      - [bir]
      - [bir, iki]
    sira: 1
  chat:
    ID: "{a}-{c}"
- table: {rows: [[x]]}
)");
    EXPECT_THAT(unfolded.problems, ElementsAre("aile.yaml:4: the row has 1 cells for 2 columns",
                                               "aile.yaml:6: unknown field 'sira' of a table",
                                               "aile.yaml:8: the table has no column 'c'",
                                               "aile.yaml:9: a table needs the chat that each row fills"));
}

} // namespace
} // namespace lurova::test
