/*
 * Checks the inbox kept in a PlayerData record: adding entries, finding the inbox, reading an
 * entry's state and taking over an older inbox from the device. The fixture supplies a fixed time,
 * a scripted random source and settings with a default element and two modes. AddRenderedText
 * looks up the mode's settings, derives the ready time from their delay and stores the entry in
 * the first list named son5Metin. inboxState and isNews then judge that entry against a given
 * time.
 */
#include "model/Inbox.h"
#include "support/FakeBasics.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

using Element = BilgiEkraniSettings::Inbox::InboxElement;

Element element(QString mod, QString title, float from = 0, float to = 0)
{
    Element result;
    result.mod = std::move(mod);
    result.title = std::move(title);
    // Reads result.title because the parameter has already been moved from.
    result.titleEn = QStringLiteral("English ") + result.title;
    result.delay = {from, to};
    return result;
}

struct InboxTest : testing::Test {
    InboxTest()
    {
        // The default element has no delay, so entries that fall back to it are ready at once.
        settings.defaultElement = element("", "Mesaj");
        settings.inboxElements = {element("online ruya gpt", "Rüya Yorumu", 5, 10),
                                  element("kahve", "Kahve Falı")};
    }

    Moment at(int secondsLater = 0) const { return {now.local.addSecs(secondsLater), now.language}; }

    Moment now{QDateTime(QDate(2024, 2, 3), QTime(9, 5, 7), Qt::UTC), Language::Turkish};
    BilgiEkraniSettings::Inbox settings;
    PlayerData record;
    FakeRandom random;
};

TEST_F(InboxTest, AnEntryForAModeTakesItsSettingsAndCreatesTheInboxWhenThereIsNone)
{
    record.renderedTexts = {RenderedText("kahve")};
    now.language = Language::English;
    random.script = {0.5};

    // With a draw of 0.5 the delay is 5 + 0.5 × 5 = 7.5 minutes, or 450 seconds. The record has
    // just a kahve list, so the inbox is appended after it.
    auto& entry = AddRenderedText(record, settings, "online ruya gpt", "", now, random);

    ASSERT_EQ(record.renderedTexts.size(), 2u);
    EXPECT_EQ(record.renderedTexts[1].name, "son5Metin");
    ASSERT_EQ(record.renderedTexts[1].renderedTexts.size(), 1u);
    // The reference leads to the entry inside the record, so changes made through it are stored.
    EXPECT_EQ(&entry, &record.renderedTexts[1].renderedTexts[0]);
    // The title stays Turkish even though the language is English; the date below does follow the
    // language.
    EXPECT_EQ(entry.uIInformation.title, "Rüya Yorumu");
    EXPECT_EQ(entry.uIInformation.firstTimeStamp, now.unixSeconds());
    EXPECT_EQ(entry.uIInformation.showTimeStamp, now.unixSeconds() + qint64(7.5 * 60));
    EXPECT_TRUE(entry.isOpened);
    EXPECT_EQ(entry.ID, "");
    EXPECT_EQ(entry.date, "2/3/2024 9:05:07 AM");
}

TEST_F(InboxTest, AModeWithoutSettingsUsesTheDefaultElementAndIsReadyAtOnce)
{
    auto& entry = AddRenderedText(record, settings, "adminCevap", "Cevap", now, random);
    EXPECT_EQ(entry.uIInformation.title, "Mesaj");
    EXPECT_EQ(entry.uIInformation.showTimeStamp, 0);
    EXPECT_EQ(entry.date, "03.02.2024 09:05:07");
    EXPECT_EQ(GetRenderedText(record, "son5Metin"), "Cevap");
}

TEST_F(InboxTest, OnlyTheFirstListOfTheNameIsTheInbox)
{
    // Two lists share the name, so the test can tell which one is used for adding and for reading.
    // Asking for a list that does not exist gives an empty text.
    record.renderedTexts = {RenderedText("son5Metin"), RenderedText("son5Metin")};
    record.renderedTexts[1].renderedTexts.emplace_back(now, "kahve", "second list");
    AddRenderedText(record, settings, "kahve", "first list", now, random);

    EXPECT_EQ(record.renderedTexts[0].renderedTexts.size(), 1u);
    EXPECT_EQ(record.renderedTexts[1].renderedTexts.size(), 1u);
    EXPECT_EQ(findInbox(record), &record.renderedTexts[0]);
    EXPECT_EQ(GetRenderedText(record, "son5Metin"), "first list");
    EXPECT_EQ(GetRenderedText(record, "tarot"), "");
}

TEST_F(InboxTest, AWaitingEntryBecomesNewsWhenItsReadyTimeComes)
{
    random.script = {0.0};
    // A copy, so the later changes of state leave the record alone.
    const auto entry = AddRenderedText(record, settings, "online ruya gpt", "", now, random);
    const qint64 created = now.unixSeconds();

    EXPECT_EQ(inboxState(entry, created), InboxState::waiting);
    // The draw of 0.0 gives the shortest delay, 5 minutes. At 299 seconds the entry still waits,
    // and at 300 it is ready: the boundary counts as ready.
    EXPECT_FALSE(isNews(entry, created + 299));
    EXPECT_EQ(inboxState(entry, created + 300), InboxState::readyNotAnnounced);
    EXPECT_TRUE(isNews(entry, created + 300));

    auto shown = entry;
    // A show time of 0 means there is nothing left to announce, and from then on isOpened decides
    // between unread and read. Before that the entry counts as news although isOpened is already
    // true.
    shown.uIInformation.showTimeStamp = 0;
    shown.isOpened = false;
    EXPECT_EQ(inboxState(shown, created + 300), InboxState::unread);
    EXPECT_TRUE(isNews(shown, created + 300));
    shown.isOpened = true;
    EXPECT_EQ(inboxState(shown, created + 300), InboxState::read);
    EXPECT_FALSE(isNews(shown, created + 300));
}

TEST_F(InboxTest, AddingToAListTakesTheReadyTimeOfThePresentationNotTheShowTime)
{
    RenderedText list("son5Metin");
    const auto information = RenderedText::Text::UIInformation::made("Kahve", 5000, now);
    // The two times differ on purpose: the 1000 passed directly is dropped in favour of the 5000
    // held by information.
    const auto& entry =
        AddInboxData(list, "kahve", "Fincanında bir kuş var.", "p1,p2", 1000, information, now);
    EXPECT_EQ(entry.uIInformation.showTimeStamp, 5000);
    EXPECT_EQ(entry.photoId, "p1,p2");
    EXPECT_TRUE(entry.isOpened);
}

TEST_F(InboxTest, AnOlderDeviceInboxReplacesTheRecordsListsOnce)
{
    LocalPlayerData device;
    record.renderedTexts = {RenderedText("son5Metin")};
    record.renderedTexts[0].renderedTexts.emplace_back(now, "kahve", "record entry");

    // A new device record holds a list that is present but empty. That is not an older inbox, so
    // the player's entries stay and the empty list is left in place.
    CheckInboxDataType(record, device);
    EXPECT_EQ(GetRenderedText(record, "son5Metin"), "record entry");
    EXPECT_TRUE(device.renderedTexts);

    device.renderedTexts = {RenderedText(now, "son5Metin", "kahve", "device entry", "", "", {})};
    CheckInboxDataType(record, device);
    ASSERT_EQ(record.renderedTexts.size(), 1u);
    EXPECT_EQ(GetRenderedText(record, "son5Metin"), "device entry");
    EXPECT_FALSE(record.renderedTexts[0].renderedTexts[0].isOpened);
    // The list becomes absent after the move, not merely empty, so a later check has nothing to
    // copy over newer entries.
    EXPECT_FALSE(device.renderedTexts);
}

} // namespace
} // namespace lurova::test
