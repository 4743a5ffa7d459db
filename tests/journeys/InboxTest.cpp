// The inbox page as the user meets it: a fresh reading on top, one still being prepared with its ring and the
// speed-up offer, older readings below; a swipe to the left deletes; in both languages.
#include "model/Inbox.h"
#include "app/AppTree.h"
#include "app/InboxWiring.h"
#include "app/PresentationWiring.h"
#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "core/economy/PlayerEconomy.h"
#include "support/WindowHarness.h"

namespace lurova::test {
namespace {

const char* const kProfile[][2] = {
    {"isim", "ipek"},       {"soyisim", "yıldız"},    {"cinsiyet", "kadın"},    {"medeni durum", "bekar"},
    {"meslek", "mimar"},    {"dogum yili", "1994"},   {"dogum ayi", "8"},       {"dogum gunu", "9"},
    {"dogum saati", "21"},  {"dogum dakikasi", "30"}, {"dogum sehri", "izmir"}, {"burc", "aslan"},
    {"yukselen", "terazi"}, {"ayburcu", "balık"},
};

struct InboxJourney : WindowHarness {
    explicit InboxJourney(bool english = false)
    {
        clock.set(QDateTime(QDate(2026, 12, 26), QTime(21, 40)));
        startAtHome([&] {
            CurrentPlayerData& player = *tree().state->playerData();
            for (const auto& [name, value] : kProfile)
                player.AddElementToChatVariableList(name, value);
            player.AddElementToChatVariableList("language", english ? "1" : "0");
            player.datas().introGosterildi = true;
        });
        run(1);
        CurrentPlayerData& player = *tree().state->playerData();
        const auto at = [this, english](int daysAgo) {
            return Moment{clock.now().addDays(-daysAgo), english ? Language::English : Language::Turkish};
        };
        add("yüz falı", "Bakışında sabırlı bir ateş var.\nDevamı", true, at(4));
        add("burç yorumu", "Bugün sözlerin kapı açıyor.", true, at(3));
        add("tarot falı", "Ay, Yıldız ve Güneş yan yana geldi.", true, at(2));
        const Moment now = at(0);
        RenderedText::Text dream(now, "online ruya gpt", "");
        dream.isOpened = true;
        dream.uIInformation = RenderedText::Text::UIInformation::made({}, now.unixSeconds() + 12 * 60, now);
        dream.uIInformation.firstTimeStamp = now.unixSeconds() - 20 * 60;
        appendToInbox(player.datas(), dream);
        add("kahve falı", "Fincanında uzun bir yol ve bir kuş var.", false, now);
        tree().services->economy().setBalance(Currency::Gold, 18);
        tree().services->goldBar()->UpdateBars();
        run(1.5);
    }

    void add(const char* mod, const char* text, bool opened, const Moment& when)
    {
        RenderedText::Text entry(when, QString::fromUtf8(mod), QString::fromUtf8(text));
        entry.isOpened = opened;
        appendToInbox(tree().state->playerData()->datas(), entry);
    }

    void openInbox()
    {
        tap("homeTabs1");
        run(0.5);
    }
};

TEST(Inbox, ListsTheReadingsWithTheWaitingOneAndItsSpeedUp)
{
    InboxJourney app;
    app.openInbox();
    EXPECT_TRUE(app.find("inboxRow4"));
    EXPECT_TRUE(app.findText("Kahve Falı"));
    EXPECT_TRUE(app.findText("Fincanında uzun bir yol ve bir kuş var."));
    EXPECT_TRUE(app.findText("12 dakika kaldı"));
    EXPECT_TRUE(app.findText("Anlattığın rüyanı yorumluyorum..."));
    EXPECT_TRUE(app.findText("Bakışında sabırlı bir ateş var."));
    app.screenshot("inbox-tr");

    app.tap("inboxSpeedUp");
    app.run(0.5);
    ASSERT_TRUE(app.find("speedUpSheet"));
    EXPECT_TRUE(app.find("speedUpAdvert"));
    app.screenshot("inbox-speed-up-tr");
    app.tap("speedUpGold");
    app.run(0.5);
    EXPECT_FALSE(app.find("speedUpSheet"));
    EXPECT_TRUE(app.findText("2 Kat Hızlı"));
    EXPECT_TRUE(app.findText("6 dakika kaldı"));
    EXPECT_TRUE(app.findText("ALTIN: 17"));
    app.screenshot("inbox-sped-up-tr");
}

TEST(Inbox, ATapOpensTheReadingAndMarksItRead)
{
    InboxJourney app;
    app.openInbox();
    app.tap("inboxRow0");
    app.run(1);
    EXPECT_TRUE(app.tree().presentation->screen()->focus()->isOpen());
    const auto* inbox = findInbox(app.tree().state->playerData()->datas());
    EXPECT_TRUE(inbox->renderedTexts.back()->isOpened);
    EXPECT_EQ(app.tree().state->playerData()->Mod(), "kahve falı");
    app.screenshot("inbox-opened-tr");
}

TEST(Inbox, ASwipeToTheLeftDeletesAReadyReading)
{
    InboxJourney app;
    app.openInbox();
    QQuickItem* last = app.find("inboxRow4");
    ASSERT_TRUE(last);
    const QPointF centre = app.centreOf(last);
    app.drag(centre, centre - QPointF(440, 0), 0.4);
    app.run(0.5);
    EXPECT_FALSE(app.find("inboxRow4"));
    EXPECT_EQ(findInbox(app.tree().state->playerData()->datas())->renderedTexts.size(), 4u);
}

TEST(Inbox, TheEnglishInboxAndTheEmptyOne)
{
    InboxJourney app(true);
    app.openInbox();
    EXPECT_TRUE(app.findText("Coffee Reading"));
    EXPECT_TRUE(app.findText("12 minutes left"));
    EXPECT_TRUE(app.findText("I am interpreting the dream you told me..."));
    app.screenshot("inbox-en");

    findInbox(app.tree().state->playerData()->datas())->renderedTexts.clear();
    app.tree().inbox->list()->UpdateUI();
    app.run(0.5);
    EXPECT_TRUE(app.find("inboxEmpty"));
    app.screenshot("inbox-empty-en");
}

TEST(Inbox, TheReadyBannerSlidesOverTheChatAndAToastClosesItself)
{
    InboxJourney app;
    app.tap("talkButton");
    app.run(2);
    app.tree().inbox->banner()->SetNotification("Rüya Yorumu hazır!", 1);
    app.tree().inbox->toast()->LogSuccess("Yorumun için teşekkürler, gönderildi.");
    app.run(1.6);
    EXPECT_TRUE(app.findText("Rüya Yorumu hazır!"));
    EXPECT_TRUE(app.findText("Yorumun için teşekkürler, gönderildi."));
    app.screenshot("inbox-banner-tr", 0.2);
    app.run(6);
    EXPECT_FALSE(app.findText("Yorumun için teşekkürler, gönderildi."));
}

} // namespace
} // namespace lurova::test
