// Which entry of a label the interview shows, against the user's answers, age and hour.
#include "home/onboarding/EntryPicker.h"
#include "support/FakeBasics.h"

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

// Each entry gets a single line of text, and the tests use that line to tell which entry was
// picked. A condition name may occur more than once, which is why these are pairs in a list and
// not a map.
TerminalSohbet entry(const QString& label, const QString& text,
                     std::vector<std::pair<QString, QString>> conditions)
{
    TerminalSohbet result;
    result.etiket = label;
    result.aciklama = {text};
    for (auto& [name, value] : conditions)
        result.gerekenDegiskenler.push_back(ChatDegiskeni(name, value));
    return result;
}

// The table fills these by position, so a new member belongs at the end or every row has to
// change.
struct PickerCase {
    const char* name;
    std::vector<TerminalSohbet> entries;
    std::map<QString, QString> variables;
    int age = 0;
    int hour = 12;
    QString expected; // "" when nothing qualifies
};

class EntryPickerCases : public testing::TestWithParam<PickerCase> {};

TEST_P(EntryPickerCases, PicksTheBestFittingEntry)
{
    const PickerCase& c = GetParam();
    FakeRandom random;
    EntryPicker picker(c.entries, random);
    EntryPicker::Facts facts;
    // A variable that the case does not list reads as empty text, like a question not answered
    // yet.
    facts.variable = [&](const QString& name) {
        return c.variables.contains(name) ? c.variables.at(name) : "";
    };
    facts.age = c.age;
    facts.hour = c.hour;
    const TerminalSohbet* best = picker.FindSohbetBest("a", facts);
    // The null check comes first because no entry may fit; the null QString then compares equal to
    // the empty expectation.
    EXPECT_EQ(best ? best->aciklama[0] : QString(), c.expected);
}

// Ranges include their lower bound and leave out the upper: with 18 to 30, age 18 fits and 30 does
// not, and a maximum of 0 sets no limit. Of two entries that fit equally, the earlier stays, as
// "1" does over "2". An entry made of ranges alone is the exception: "morning" has two conditions
// like "two" and comes later, yet it wins at hour 9. The case name becomes part of the test name,
// so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, EntryPickerCases,
    testing::Values(
        PickerCase{"EarlierOfTwoPlainEntries",
                   {entry("a", "1", {}), entry("a", "2", {}), entry("b", "3", {})},
                   {},
                   0,
                   12,
                   "1"},
        PickerCase{"AgeAtLowerBound",
                   {entry("a", "plain", {}), entry("a", "young", {{"yasmin", "18"}, {"yasmax", "30"}})},
                   {},
                   18,
                   12,
                   "young"},
        PickerCase{"AgeAtUpperBoundIsOutside",
                   {entry("a", "plain", {}), entry("a", "young", {{"yasmin", "18"}, {"yasmax", "30"}})},
                   {},
                   30,
                   12,
                   "plain"},
        PickerCase{"ZeroMaximumIsOpen",
                   {entry("a", "old", {{"yasmin", "18"}, {"yasmax", "0"}})},
                   {},
                   999,
                   12,
                   "old"},
        PickerCase{"SameNameConditionsAreAlternatives",
                   {entry("a", "plain", {}), entry("a", "fire", {{"burc", "koç"}, {"burc", "aslan"}})},
                   {{"burc", "aslan"}},
                   0,
                   12,
                   "fire"},
        PickerCase{"DifferentNamesMustAllHold",
                   {entry("a", "plain", {}), entry("a", "both", {{"burc", "koç"}, {"yukselen", "yay"}})},
                   {{"burc", "koç"}, {"yukselen", "kova"}},
                   0,
                   12,
                   "plain"},
        PickerCase{"CapitalAndDotlessIFold",
                   {entry("a", "plain", {}), entry("a", "match", {{"isim", "Işık"}})},
                   {{"isim", "işik"}},
                   0,
                   12,
                   "match"},
        PickerCase{"MoreConditionsWin",
                   {entry("a", "one", {{"burc", "koç"}}),
                    entry("a", "two", {{"burc", "koç"}, {"cinsiyet", "kadın"}})},
                   {{"burc", "koç"}, {"cinsiyet", "kadın"}},
                   0,
                   12,
                   "two"},
        PickerCase{"RangesOnlyReplaceARicherPick",
                   {entry("a", "two", {{"burc", "koç"}, {"cinsiyet", "kadın"}}),
                    entry("a", "morning", {{"saatmin", "5"}, {"saatmax", "12"}})},
                   {{"burc", "koç"}, {"cinsiyet", "kadın"}},
                   0,
                   9,
                   "morning"},
        PickerCase{
            "NothingQualifies", {entry("a", "fire", {{"burc", "koç"}})}, {{"burc", "kova"}}, 0, 12, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The two passes disagree on purpose here. The best pick is "fire", whose one condition holds, but
// the chance pass ends with "plain", even when "fire" is passed in as the best.
TEST(EntryPicker, ChancePassNeverLetsASingleConditionReplaceAPick)
{
    const std::vector<TerminalSohbet> entries = {entry("a", "plain", {}),
                                                 entry("a", "fire", {{"burc", "koç"}})};
    FakeRandom random;
    EntryPicker picker(entries, random);
    EntryPicker::Facts facts;
    // Any name is answered with koç, so the burc condition of "fire" holds.
    facts.variable = [](const QString&) { return QStringLiteral("koç"); };
    // Repeated because the pass draws random numbers, and the result must not depend on a draw.
    for (int round = 0; round < 20; ++round) {
        const TerminalSohbet* best = picker.FindSohbetBest("a", facts);
        ASSERT_EQ(best->aciklama[0], "fire");
        EXPECT_EQ(picker.FindSohbetWithChance("a", best, facts)->aciklama[0], "plain");
    }
}

TEST(EntryPicker, FallsBackToTheBestPickWhenTheChancePickHasNoLinesInTheLanguage)
{
    std::vector<TerminalSohbet> entries = {entry("a", "plain", {}), entry("a", "fire", {{"burc", "koç"}})};
    // With the same entries and answers as in the test above, the chance pass lands on "plain".
    // Now that "plain" has no text, FindSohbet has to go back to "fire" instead of showing an
    // empty entry. The text is removed before the picker is built.
    entries[0].aciklama.clear();
    FakeRandom random;
    EntryPicker picker(entries, random);
    EntryPicker::Facts facts;
    facts.variable = [](const QString&) { return QStringLiteral("koç"); };
    EXPECT_EQ(picker.FindSohbet("a", facts, Language::Turkish)->aciklama[0], "fire");
}

} // namespace
} // namespace lurova::test
