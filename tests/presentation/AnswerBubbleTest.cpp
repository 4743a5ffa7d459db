/*
 * Checks what the answer bubbles of a chat show and what a tap on them does. A test fills a chat
 * with answers, makes bubbles for them by number and reads the badges, sizes and texts, or taps
 * and then reads what the stage, the desktop and the photo reading recorded. The chat, the
 * preferences and the stage are shared by the bubbles of a test, so a change to them between two
 * bubbles shows in the later one.
 */
#include "presentation/AnswerBubble.h"
#include "PresentationFixture.h"
#include "presentation/AnswerFunctions.h"

namespace lurova::test {
namespace {

struct AnswerBubbleTest : testing::Test, PresentationFixture {
    // The members, functions among them, are initialised before this body runs, so the tests with
    // links rely on functions looking the links up later than its own construction.
    AnswerBubbleTest()
    {
        settings.set("links.store", "https://lurova.example/store");
        settings.set("links.instagram", "https://instagram.example/lurova");
    }

    static OnlineCevapSohbetData answer(QString text, QString key = {})
    {
        OnlineCevapSohbetData made;
        made.cevapVaryasyonlari = {std::move(text)};
        made.ozelFonksiyon = std::move(key);
        return made;
    }

    // Makes a new bubble at each call, so a check sees the state of the chat and the stage at that
    // moment. Numbers start at 1, and the number after the last answer stands for the change-topic
    // bubble: with five answers that is 6.
    AnswerBubble& bubble(const SharedChat& chat, int number, bool takip = false)
    {
        auto* made = new AnswerBubble(stage, templates, photos, preferences, functions, chat, number,
                                      int(chat->cevaplar.size()), takip, &owner);
        made->SetTextObjects();
        made->SetFirstSizes();
        return *made;
    }

    SharedChat sideBySide(std::vector<OnlineCevapSohbetData> answers)
    {
        SharedChat made = chat({"Seç"});
        made->balonTipi = Sohbet::typeOfAnswerBubble::yanYana;
        made->cevaplar = std::move(answers);
        return made;
    }

    PreferencesObject preferences;
    AnswerFunctions functions{stage, desktop, settings, nullptr};
};

TEST_F(AnswerBubbleTest, SideBySideAnswersShowTheirPricesAndRemainingUses)
{
    auto priced = answer("Tarot");
    // The pair is gold, then diamonds. A price of 0 leaves its badge empty, so {2, 0} shows "2"
    // and "".
    priced.gerekenEnerjiKons = {2, 0};
    auto overwritten = answer("Rüya");
    overwritten.uIEnerjiKonsOverwrite = CevapSohbet::EnerjiKonsantrasyon{2, 1};
    auto free = answer("Burç");
    // The variable "mod" ties an answer to a daily quota. The answer is taken by value, so the
    // caller's own stays as it was.
    const auto withMode = [](OnlineCevapSohbetData made, QString mode) {
        made.ayarlananDegiskenler.push_back({"mod", std::move(mode)});
        return made;
    };
    PreferencesObject::BugunGelenMod quota("kahve falı");
    quota.countPlus = 3;
    preferences.gunlukModlarNew.push_back(quota);
    // The quota of the love cards is the tarot reading's love-card pick mode's.
    PreferencesObject::BugunGelenMod cards("tarot aşk kartı seç");
    cards.countPlus = 4;
    preferences.gunlukModlarNew.push_back(cards);
    // The bubbles below are numbered in this order: 1 priced, 2 overwritten, 3 free, 4 coffee, 5
    // love cards.
    SharedChat chat = sideBySide({priced, overwritten, free, withMode(answer("Kahve"), "kahve falı"),
                                  withMode(answer("Aşk"), "aşk kartı geçmiş")});

    EXPECT_EQ(bubble(chat, 1).goldBadge(), "2");
    EXPECT_EQ(bubble(chat, 1).diamondBadge(), "");
    EXPECT_EQ(bubble(chat, 2).goldBadge(), "2");
    EXPECT_EQ(bubble(chat, 2).diamondBadge(), "1");
    EXPECT_EQ(bubble(chat, 3).goldBadge(), "");
    // Nothing is saved as used yet, so the whole quota of 3 is left.
    EXPECT_EQ(bubble(chat, 4).usesBadge(), "3");
    // The uses saved here are taken off the quotas: coffee has 3 - 2 = 1 left, and the two
    // love-card modes count together, 4 - (1 + 2) = 1.
    stage.savedRecord.bugunGelenMods = {PlayerData::BugunGelenMod("kahve falı", 2),
                                        PlayerData::BugunGelenMod("aşk kartı bugün", 1),
                                        PlayerData::BugunGelenMod("aşk kartı dün", 2)};
    EXPECT_EQ(bubble(chat, 4).usesBadge(), "1");
    EXPECT_EQ(bubble(chat, 5).usesBadge(), "1");
    stage.savedRecord.bugunGelenMods[0].count = 3;
    // With 3 of 3 used the badge is empty rather than "0".
    EXPECT_EQ(bubble(chat, 4).usesBadge(), "");

    // Stacked answers fill no badges and take half the canvas.
    chat->balonTipi = Sohbet::typeOfAnswerBubble::altAlta;
    // This answer showed "2" above; only the bubble type of the chat has changed.
    EXPECT_EQ(bubble(chat, 1).goldBadge(), "");
    EXPECT_EQ(bubble(chat, 1).bubbleWidth(), 250);
    // They end their frame and their gap, 10 and 10, short of the canvas's right edge.
    EXPECT_EQ(bubble(chat, 1).left(), 500 - 250 - 10 - 10);
}

TEST_F(AnswerBubbleTest, PictureAnswersMakeAGridOfTiles)
{
    std::vector<OnlineCevapSohbetData> answers;
    for (int index = 0; index < 5; ++index) {
        auto tile = answer(QString("Fincan %1").arg(index + 1));
        tile.imageID = "coin";
        answers.push_back(tile);
    }
    SharedChat chat = sideBySide(answers);
    AnswerBubble& first = bubble(chat, 1);
    EXPECT_TRUE(first.isTile());
    // On a canvas 500 wide a tile is 135 wide and 168.75 high. EXPECT_EQ compares doubles exactly,
    // so the factors are written out here.
    EXPECT_EQ(first.bubbleWidth(), 0.27 * 500);
    EXPECT_EQ(first.bubbleHeight(), 0.27 * 1.25 * 500);
    EXPECT_EQ(first.picture(), QUrl("image://art/coin"));
    // A row holds three tiles: 3 is the last of row 0 and 4 opens row 1. Three widths take 405 of
    // the 500, while four would need 540.
    EXPECT_EQ(bubble(chat, 3).row(), 0);
    EXPECT_EQ(bubble(chat, 4).row(), 1);
    EXPECT_LT(bubble(chat, 1).left(), bubble(chat, 2).left());
    // The change-topic bubble is never a tile.
    EXPECT_FALSE(bubble(chat, 6).isTile());
}

TEST_F(AnswerBubbleTest, TheChangeTopicBubbleLeadsToTheMainMenu)
{
    SharedChat chat = this->chat({"?"});
    chat->cevaplar = {answer("Evet")};
    // The chat has a single answer, so number 2 is the change-topic bubble.
    AnswerBubble& change = bubble(chat, 2);
    // The preferences hold no texts for this bubble yet, which brings out the fallback.
    EXPECT_EQ(change.shownText(), AnswerBubble::kChangeTopicFallback);
    EXPECT_EQ(change.background(), "#1B1438");
    change.tapped();
    EXPECT_EQ(stage.virtualButtons, QStringList({"ana menu"}));
    // The tap goes out as a virtual button and not as an answer, so no click is recorded.
    EXPECT_TRUE(stage.clicks.empty());

    // A list of one text leaves no choice, so the expected text is certain.
    preferences.konuDegisButonuMetinleriEng = {"Shall we talk about something else?"};
    stage.turkish = false;
    EXPECT_EQ(bubble(chat, 2).shownText(), "Shall we talk about something else?");
}

TEST_F(AnswerBubbleTest, SpecialFunctionsRunAndSayWhetherTheChatGoesOn)
{
    auto next = chat({"Sonra"});
    next->ID = "next";
    // The package has to hold the chat whose ID the sharing answer names, or the click below would
    // have no chat to lead to.
    stage.package = {next};
    auto sharing = answer("Paylaş", "paylas");
    sharing.sonrakiSohbetID = "next";
    SharedChat chat = this->chat({"?"});
    chat->cevaplar = {sharing,
                      answer("Mağaza", "store"),
                      answer("Takip", "takip et instagram"),
                      answer("Dur", "satranc aramayi durdur"),
                      answer("Hızlandır", "hizlandir=kahve falı"),
                      answer("Bilinmez", "böyle bir şey yok"),
                      answer("Tanıştık", "ilk geliş tamamlandı")};

    bubble(chat, 1).tapped();
    EXPECT_EQ(desktop.clipboard.contains("https://lurova.example/store"), true);
    ASSERT_EQ(stage.clicks.size(), 1u);
    // The pointers are compared, so the click must carry the very chat from the package, not an
    // equal copy.
    EXPECT_EQ(stage.clicks[0].next, next);
    EXPECT_EQ(stage.clicks[0].bubbleType, 1);

    bubble(chat, 2).tapped();
    EXPECT_EQ(stage.functions, QStringList({"store"}));
    EXPECT_TRUE(stage.otomatikOdak);
    // The store function holds the chat back: the count stays at the 1 click of the sharing
    // answer.
    EXPECT_EQ(stage.clicks.size(), 1u);

    bubble(chat, 3).tapped();
    EXPECT_EQ(desktop.openedUrls, QStringList({"https://instagram.example/lurova"}));
    bubble(chat, 4).tapped();
    // The count is read after two taps, the follow link's and this one, which together add one
    // click.
    EXPECT_EQ(stage.clicks.size(), 2u);
    bubble(chat, 5).tapped();
    EXPECT_EQ(stage.functions.last(), "hizlandir=kahve falı");
    bubble(chat, 6).tapped();
    // An unknown key doesn't stop the chat: this tap and the one before it bring the count from 2
    // to 4.
    EXPECT_EQ(stage.clicks.size(), 4u);
    // The end of the first visit is the engine's own, which keeps it in the saved record.
    bubble(chat, 7).tapped();
    EXPECT_EQ(stage.functions.last(), "ilk geliş tamamlandı");
    EXPECT_EQ(stage.clicks.size(), 5u);
}

TEST_F(AnswerBubbleTest, APricedFunctionRunsOnlyWhenTheAnswerIsAffordable)
{
    auto priced = answer("Hızlandır", "hizlandir=kahve falı");
    priced.gerekenEnerjiKons = {5, 0};
    SharedChat chat = this->chat({"?"});
    chat->cevaplar = {priced};
    // One gold short of the price of 5: the function must not run, yet the tap is still recorded
    // as a click.
    stage.goldBalance = 4;
    bubble(chat, 1).tapped();
    EXPECT_TRUE(stage.functions.isEmpty());
    ASSERT_EQ(stage.clicks.size(), 1u);
    // A balance equal to the price is enough.
    stage.goldBalance = 5;
    bubble(chat, 1).tapped();
    EXPECT_EQ(stage.functions, QStringList({"hizlandir=kahve falı"}));
}

// A photo reading that answers the gallery with the next path of its list.
struct FakeReading final : PhotoReadingLink {
    bool canClickOpenFilePicker() const override { return open; }
    QString galleryPermission() const override { return "Granted"; }
    // Calls back before it returns, so a test can check the result right after the tap. Each pick
    // uses up one path, and an empty list gives an empty path, which means a cancelled pick.
    void pickImage(std::function<void(const QString&)> picked) override
    {
        picked(next.isEmpty() ? "" : next.takeFirst());
    }
    void setMode(const QString& word) override { mode = word; }
    void addPhoto(const QString& path) override { paths << path; }
    bool replacePhoto(const QString& oldPath, const QString& newPath) override
    {
        // Recorded before the lookup, so an attempt with an unknown old path shows up too,
        // although it returns false and leaves paths as they were.
        replaced << oldPath + " > " + newPath;
        if (!paths.removeOne(oldPath))
            return false;
        // The label belonged to the old photo and goes with it; the new path joins the end of the
        // list without one.
        labels.remove(oldPath);
        paths << newPath;
        return true;
    }
    void readProfilePhoto() override {}

    bool open = true;
    QStringList next;
    QString mode;
    QStringList replaced;
    QStringList paths;
    QHash<QString, QString> labels;
};

TEST_F(AnswerBubbleTest, GalleryPicksFeedTheReadingAndAPickAgainReplacesTheTilesPhoto)
{
    FakeReading reading;
    AnswerFunctions gallery(stage, desktop, settings, &reading);
    SharedChat chat = this->chat({"?"});
    chat->cevaplar = {answer("Fincan", "fotoğraf seç kahve")};
    // Made by hand because bubble() passes the fixture's functions, which have no reading. It is
    // declared after the objects it is given, so it is destroyed before them.
    AnswerBubble tile(stage, templates, photos, preferences, gallery, chat, 1, 1, false);
    tile.SetTextObjects();

    reading.next = {""};
    tile.tapped();
    EXPECT_TRUE(reading.paths.empty());
    EXPECT_TRUE(log.contains("Permission result: Granted"));
    EXPECT_TRUE(log.contains("Operation cancelled"));
    reading.next = {"/photos/1.jpg"};
    tile.tapped();
    // The mode is what follows "fotoğraf seç " in the answer's key.
    EXPECT_EQ(reading.mode, "kahve");
    ASSERT_EQ(reading.paths, QStringList({"/photos/1.jpg"}));
    // The reading shows the photo in the tile and tells it so.
    tile.setCurrentImagePath("/photos/1.jpg");
    reading.labels["/photos/1.jpg"] = "tabak";
    reading.next = {"/photos/2.jpg"};
    tile.tapped();
    // The tile now has a photo of its own, so the pick goes to replacePhoto and not to addPhoto.
    EXPECT_EQ(reading.replaced, QStringList{"/photos/1.jpg > /photos/2.jpg"});
    EXPECT_EQ(tile.currentImagePath(), "/photos/2.jpg");
    EXPECT_EQ(reading.paths, QStringList({"/photos/2.jpg"}));
    EXPECT_TRUE(reading.labels.empty());
    EXPECT_TRUE(stage.clicks.empty());

    reading.open = false;
    reading.next = {"/photos/3.jpg"};
    tile.tapped();
    // The path is still waiting in the list, which shows that the gallery was not even asked.
    EXPECT_EQ(reading.next.size(), 1);
}

} // namespace
} // namespace lurova::test
