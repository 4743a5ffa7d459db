/*
 * Checks the inbox's ordering and row texts as plain functions, with the present passed in as a
 * number, so no clock or loop is needed. UpdateListPriorty sorts the list in place with the top
 * row at its end, and bindInboxRow turns one entry into what its row shows. Binding can also
 * change the entry: once its time has passed it becomes unread, and an empty text is replaced by a
 * notice.
 */
#include "inbox/list/InboxOrder.h"

#include <gtest/gtest.h>

namespace lurova {
namespace {

// In Unix seconds, like the stamps that the entries here are given.
constexpr qint64 kNow = 1'800'000'000;

BilgiEkraniSettings::Inbox settings()
{
    BilgiEkraniSettings::Inbox inbox;
    inbox.defaultElement.title = QStringLiteral("Bildirim");
    inbox.defaultElement.titleEn = QStringLiteral("Notice");
    inbox.defaultElement.icon = QStringLiteral("inbox-default");
    const auto element = [](const char* mod, int priority, bool deletable) {
        BilgiEkraniSettings::Inbox::InboxElement e;
        e.mod = QString::fromLatin1(mod);
        e.title = QStringLiteral("Kahve Falın");
        e.titleEn = QStringLiteral("Your Coffee Reading");
        e.notReadyText = QStringLiteral("Falına bakılıyor.");
        e.notReadyTextEn = QStringLiteral("Your reading is being prepared.");
        e.icon = QStringLiteral("inbox-cup");
        e.priority = priority;
        e.deletable = deletable;
        return e;
    };
    // The modes share their titles and texts and differ in priority and deletable, so an order
    // that comes out can be put down to priority.
    inbox.inboxElements = {element("a", 1, true), element("b", 5, true), element("d", 0, true),
                           element("locked", 0, false)};
    return inbox;
}

// With showAt at 0 the entry has no time to wait for; madeAt is the start from which a waiting
// row's fill is measured.
RenderedText::Entry entry(const char* mod, const char* text, bool opened, qint64 showAt = 0,
                          qint64 madeAt = 0)
{
    auto e = std::make_shared<RenderedText::Text>();
    e->mod = QString::fromLatin1(mod);
    e->text = QString::fromUtf8(text);
    e->isOpened = opened;
    e->uIInformation.showTimeStamp = showAt;
    e->uIInformation.firstTimeStamp = madeAt;
    return e;
}

// Reads from the back, because the last element of the list is the top row.
QStringList topToBottom(const RenderedText& list)
{
    QStringList texts;
    for (auto it = list.renderedTexts.rbegin(); it != list.renderedTexts.rend(); ++it)
        texts << (*it)->text;
    return texts;
}

TEST(InboxOrder, UnreadThenModePriorityThenWaitingThenNewest)
{
    RenderedText list(QStringLiteral("son5Metin"));
    // "A" leads as the one unread entry, despite its priority of 1. "C" and "B" follow with
    // priority 5, the waiting "C" first. "E" and "D" have priority 0, and "E" is newer because it
    // stands later in the list.
    list.renderedTexts = {entry("a", "A", false), entry("b", "B", true), entry("b", "C", true, kNow + 600),
                          entry("d", "D", true), entry("d", "E", true)};
    UpdateListPriorty(list, settings(), kNow);
    EXPECT_EQ(topToBottom(list), (QStringList{"A", "C", "B", "E", "D"}));
}

TEST(InboxOrder, WaitingRowShowsSpeedUpsAndFill)
{
    // Made 10 minutes ago and due in 30, so 10 of 40 minutes have passed and the fill is 0.25.
    auto waiting = entry("b", "", true, kNow + 30 * 60, kNow - 10 * 60);
    // Two speed-ups appear in the title as four times as fast.
    waiting->speedUpTimes = 2;
    const auto inbox = settings();
    const InboxRowText row = bindInboxRow(*waiting, {inbox, Language::Turkish, kNow, {}, {}, {}});
    EXPECT_TRUE(row.waiting);
    EXPECT_FALSE(row.ready);
    EXPECT_EQ(row.title, QStringLiteral("Kahve Falın - <b>4 Kat Hızlı <sprite=101></b>"));
    EXPECT_EQ(row.preview, QStringLiteral("Falına bakılıyor."));
    EXPECT_DOUBLE_EQ(row.fill, 0.25);
}

TEST(InboxOrder, ReadyTimePassedAnnouncesAndEmptyTextBecomesNotice)
{
    // Five seconds past its time and still without text, so one binding has to do both: announce
    // the entry and fill in the notice.
    auto late = entry("b", "", true, kNow - 5, kNow - 600);
    const auto inbox = settings();
    const InboxRowText row = bindInboxRow(*late, {inbox, Language::English, kNow, "help@lurova.app", {}, {}});
    EXPECT_FALSE(row.waiting);
    EXPECT_TRUE(row.unread);
    EXPECT_FALSE(late->isOpened);
    EXPECT_EQ(late->uIInformation.showTimeStamp, 0);
    EXPECT_EQ(late->text,
              QStringLiteral("There were some errors when creating your comment. Please contact with us via "
                             "help@lurova.app."));
}

TEST(InboxOrder, PendingAiRequestStillWaitsAndLockedModeCannotBeSwiped)
{
    auto asked = entry("b", "", true);
    const auto inbox = settings();
    // Matches by address, so it is this very entry that counts as asked for. While the request is
    // pending, the empty text means waiting and must not be replaced by the notice.
    const auto pending = [&asked](const RenderedText::Text& e) { return &e == asked.get(); };
    EXPECT_TRUE(bindInboxRow(*asked, {inbox, Language::Turkish, kNow, {}, {}, pending}).waiting);
    EXPECT_TRUE(asked->text.isEmpty());

    auto locked = entry("locked", "Metin", true);
    // The entry has its text and waits for nothing; ready is false because its mode may not be
    // deleted.
    EXPECT_FALSE(bindInboxRow(*locked, {inbox, Language::Turkish, kNow, {}, {}, {}}).ready);
}

TEST(InboxOrder, PreviewIsFirstLineOrFirstBarExplanation)
{
    EXPECT_EQ(previewOf("Birinci satır\nikinci", Language::Turkish), "Birinci satır");
    // In the raw string \n is a JSON escape, which turns into a line break when parsed, so the
    // bar's text is cut after its first line as well.
    EXPECT_EQ(
        previewOf(R"({{barmenu}}{"bars":[{"explanations":[{"content":"Aşk\nuzun"}]}]})", Language::Turkish),
        "Aşk");
    EXPECT_EQ(previewOf("{{barmenu}}{bozuk", Language::English), "Data could not be loaded.");
}

TEST(InboxOrder, SpeedUpWindow)
{
    struct Case {
        double minutes;
        bool offered;
    };
    // The window includes 30 minutes but not 2, while 2.5 minutes, or 150 seconds, is inside it.
    for (const Case c : {Case{30, true}, Case{31, false}, Case{2, false}, Case{2.5, true}}) {
        const auto e = entry("b", "", true, kNow + qint64(c.minutes * 60));
        EXPECT_EQ(canSpeedUp(*e, kNow), c.offered) << c.minutes;
    }
}

} // namespace
} // namespace lurova
