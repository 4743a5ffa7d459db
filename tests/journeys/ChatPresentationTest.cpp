// The chat on screen: from the app's own start into a conversation that the chat engine tells, tapped
// through in the real window with its answers, tiles and panels, in Turkish and in English.
#include "app/ChatWiring.h"
#include "app/HomeWiring.h"
#include "app/PresentationWiring.h"
#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "core/LocalizationManagerLurova.h"
#include "core/economy/PlayerEconomy.h"
#include "core/scroller/ScrollRect.h"
#include "model/Inbox.h"
#include "presentation/AnswerBubble.h"
#include "support/WindowHarness.h"

#include <QDeadlineTimer>
#include <QQuickWindow>

namespace lurova::test {
namespace {

const QString kMode = QStringLiteral("yolculuk");

SharedChat said(QString id, QString text)
{
    auto chat = std::make_shared<OnlineSohbetData>();
    chat->ID = std::move(id);
    chat->aciklamalar = {std::move(text)};
    return chat;
}

OnlineCevapSohbetData answer(QString text, QString next = {})
{
    OnlineCevapSohbetData made;
    made.cevapVaryasyonlari = {std::move(text)};
    made.sonrakiSohbetID = std::move(next);
    return made;
}

// The texts of the conversation in one language.
struct Texts {
    QString opening, cardsAnswer, cupAnswer, cards, cup, cupEnd, birdAnswer, roadAnswer, inbox, newSpread,
        menu;
    std::vector<QString> tiles;
};

const Texts kTurkish{
    .opening =
        "Elbette {{isim}}. Derin bir nefes al ve sorunu içinden geçir.|1|Geçmişinde Ay var: sezdiğin ama "
        "adını koyamadığın bir şey.",
    .cardsAnswer = "Üç kart açalım mı?",
    .cupAnswer = "Önce kahveme bak",
    .cards = "Kartların masada. Ay, Yıldız ve Güneş yan yana geldi; geçmişin, bugünün ve yarının aynı ışıkta "
             "buluşuyor.",
    .cup = "Fincanının kenarında ince bir yol var; sabırla yürüdüğün, kimseye anlatmadığın bir yol. ",
    .cupEnd = "|1|Dibinde ise kanatlarını yeni açan bir kuş görüyorum.",
    .birdAnswer = "Kuş ne anlatıyor?",
    .roadAnswer = "Yolun sonunda ne var?",
    .inbox = "Gelen Kutusu",
    .newSpread = "Yeni açılım",
    .menu = "Menü",
    .tiles = {"Aşk", "Kariyer", "Sağlık", "Para", "Aile"},
};

const Texts kEnglish{
    .opening =
        "Of course, {{isim}}. Take a deep breath and let your question pass through you.|1|The Moon lies "
        "in your past: something you sensed but could not name.",
    .cardsAnswer = "Shall we turn three cards?",
    .cupAnswer = "Look at my cup first",
    .cards = "Your cards are on the table. The Moon, the Star and the Sun came side by side; your past, your "
             "present and your future meet in one light.",
    .cup = "There is a thin road along the rim of your cup; a road you walk with patience and tell no one "
           "about. ",
    .cupEnd = "|1|At its bottom I see a bird just opening its wings.",
    .birdAnswer = "What does the bird say?",
    .roadAnswer = "What lies at the end of the road?",
    .inbox = "Inbox",
    .newSpread = "New spread",
    .menu = "Menu",
    .tiles = {"Love", "Career", "Health", "Money", "Family"},
};

struct ChatJourney : WindowHarness {
    explicit ChatJourney(const Texts& texts = kTurkish, const QString& developerCode = {}) : texts(texts)
    {
        http.route("/health", "ok");
        if (!developerCode.isEmpty())
            settings.set("developer.code", developerCode);
        const bool english = &texts == &kEnglish;
        if (english) {
            tree().state->language()->SetLanguage(LocalizationManagerLurova::kEnglish);
            tree().state->playerData()->AddElementToChatVariableList("language", "1");
        }
        // The app's own start, past the sign-in, hands over to the chat.
        startInTheChat();
        if (english)
            tree().state->language()->SetLanguage(LocalizationManagerLurova::kEnglish);
        tree().state->playerData()->isMainOnlineDataDownloaded = true;
        tree().state->playerData()->AddElementToChatVariableList("isim", "İpek");
        ServiceWiring& services = *tree().services;
        services.economy().setBalance(Currency::Gold, 18);
        services.economy().setBalance(Currency::Diamonds, 4);
        services.goldBar()->UpdateBars();
        services.diamondBar()->UpdateBars();

        opening = said("acilis", texts.opening);
        Sohbet::GerekenDegisken mode;
        mode.degiskenAdi = "mod";
        mode.degiskenDegeri = kMode;
        opening->gerekliDegiskenler = {mode};
        opening->parlamaRengi = Sohbet::GlowEffectColor::mor;
        opening->sayac = 20;
        opening->sayacTipi = Sohbet::sayacTipiEnum::bar;
        // A sound the content plays, fetched from storage as the chat starts.
        http.route("/files/Sounds/crystal-chime.mp3", QByteArray("ID3 chime"));
        opening->soundData.id = "crystal-chime";
        opening->soundData.showPauseButton = true;
        opening->anaMenuyeGitButonuOlustur = true;
        opening->cevaplar = {answer(texts.cardsAnswer, "kartlar"), answer(texts.cupAnswer, "fincan")};

        cards = said("kartlar", texts.cards);
        cards->imageID = "chat-moon-card";
        cards->additionalImages = {"chat-star-card", "chat-sun-card"};
        cards->fotografKonum = Sohbet::contentPhotoLocation::balonIcindeSonda;
        cards->yeniFocusPaneliKullan = true;
        cards->balonTipi = Sohbet::typeOfAnswerBubble::yanYana;
        const std::vector<std::pair<QString, float>> tileArt = {{"chat-moon-card", 2},
                                                                {"chat-star-card", 0},
                                                                {"chat-sun-card", 1},
                                                                {"chat-star-card", 0},
                                                                {"chat-moon-card", 3}};
        for (size_t i = 0; i < tileArt.size(); ++i) {
            OnlineCevapSohbetData tile = answer(texts.tiles[i], "fincan");
            tile.imageID = tileArt[i].first;
            tile.gerekenEnerjiKons.enerji = tileArt[i].second;
            cards->cevaplar.push_back(tile);
        }
        cards->bottomButtonText = kTurkish.inbox;
        cards->bottomButtonTextEng = kEnglish.inbox;
        cards->bottomButtonMod2 = "tarot";
        cards->bottomButtonText2 = kTurkish.newSpread;
        cards->bottomButtonTextEng2 = kEnglish.newSpread;
        cards->bottomButtonMod3 = "ana menu";
        cards->bottomButtonText3 = kTurkish.menu;
        cards->bottomButtonTextEng3 = kEnglish.menu;

        cup = said("fincan", texts.cup.repeated(10) + texts.cupEnd);
        cup->imageID = "chat-cup";
        cup->fotografKonum = Sohbet::contentPhotoLocation::ayriBalondaBasta;
        cup->cevaplar = {answer(texts.birdAnswer), answer(texts.roadAnswer)};

        // The journey's chats join those of the package, once the opening chat of the start is out.
        run(3);
        ChatCollection chats = chat().modSohbetManager().onlineSohbetCache();
        chats.insert(chats.end(), {opening, cards, cup});
        chat().modSohbetManager().replaceMods(chats);
        run(1);
    }

    ChatManager& chat() { return *tree().chat->manager(); }
    ChatScreen& screen() { return *tree().presentation->screen(); }

    // The answers of the chat on screen are out and the engine waits for a tap.
    [[nodiscard]] bool waitForAnswers(const QString& chatId)
    {
        return runUntil(
            [&] {
                return chat().flow().sohbet && chat().flow().sohbet->ID == chatId &&
                       !chat().isCreatingBubbles() && !screen().answerBubbles().empty();
            },
            30);
    }
    // The conversation starts in its mode, as a quick-menu cell would start it.
    [[nodiscard]] bool begin()
    {
        chat().ClickVirtualButton(kMode);
        return waitForAnswers("acilis");
    }

    const Texts& texts;
    SharedChat opening, cards, cup;
};

TEST(ChatPresentation, AConversationShowsItsBubblesAnswersTilesAndPanels)
{
    ChatJourney app;
    app.chat().ClickVirtualButton(kMode);
    // The first bubble of the message plays the chat's sound, with a button to pause it.
    EXPECT_TRUE(app.runUntil([&] { return app.find("soundButton") != nullptr; }, 10));
    ASSERT_TRUE(app.waitForAnswers("acilis"));
    EXPECT_TRUE(app.findText("Elbette İpek."));
    EXPECT_TRUE(app.find("countdownBar"));
    EXPECT_TRUE(app.find("changeTopic"));
    EXPECT_FALSE(app.find("typing"));
    app.screenshot("chat-persona-and-answers");
    // Once the sound has ended its button stays, and a tap plays it again from its start.
    const auto soundIcon = [&] {
        QQuickItem* button = app.find("soundButton");
        return button ? button->property("iconName").toString() : QString();
    };
    EXPECT_TRUE(app.runUntil([&] { return soundIcon() == "play_arrow"; }, 30));
    app.tap("soundButton");
    EXPECT_TRUE(app.runUntil([&] { return soundIcon() == "pause"; }, 2));

    app.tap("answer1");
    ASSERT_TRUE(app.waitForAnswers("kartlar"));
    EXPECT_TRUE(app.find("userBubble"));
    EXPECT_TRUE(app.findText("Üç kart açalım mı?"));
    EXPECT_TRUE(app.find("bubblePager"));
    for (int tile = 1; tile <= 5; ++tile)
        EXPECT_TRUE(app.find("answer" + QString::number(tile))) << tile;
    EXPECT_TRUE(app.find("goldBadge"));
    EXPECT_TRUE(app.findText("Yeni açılım"));
    app.screenshot("chat-photo-tiles");

    // The pager of the picture bubble opens full screen and pauses the chat; a plain tap closes it.
    app.tap("bubblePager");
    app.waitFor("photoPager");
    EXPECT_TRUE(app.chat().otomatikOdak());
    app.wheel(app.centreOf(app.find("photoPager")), 3);
    app.screenshot("chat-photo-pager");
    app.tapAt(app.centreOf(app.find("photoPager")));
    app.run(1);
    EXPECT_FALSE(app.find("photoPager"));
    EXPECT_FALSE(app.chat().otomatikOdak());

    // A tap on a bubble's words opens the whole message; this chat asks for the large-text form.
    QQuickItem* withPager = app.findAll("personaBubble").last();
    app.tapAt(app.centreOf(withPager) - QPointF(0, withPager->height() / 2 - 20));
    app.waitFor("focusPanel");
    EXPECT_TRUE(app.find("focusLarger"));
    app.tap("focusLarger");
    app.screenshot("chat-focus-large-text");
    app.tap("focusClose");
    app.run(1);
    EXPECT_FALSE(app.find("focusPanel"));

    // A priced tile is charged once; the next message is long, with its picture in a bubble of its own.
    app.tap(app.findText("Aşk"));
    ASSERT_TRUE(app.waitForAnswers("fincan"));
    EXPECT_FLOAT_EQ(app.tree().services->economy().balance(Currency::Gold), 16);
    EXPECT_TRUE(app.findText("Devamını oku"));
    app.screenshot("chat-picture-bubble-and-continue");

    app.tree().state->playerData()->AddElementToChatVariableList("mod", "kahve falı");
    app.tap(app.findAll("personaBubble").last());
    app.waitFor("focusPanel");
    EXPECT_TRUE(app.find("focusPhoto"));
    // A greeting tapped open offers no question to the AI.
    EXPECT_FALSE(app.find("focusAskGpt"));
    app.run(2.5);
    app.screenshot("chat-focus-panel", 0);
    app.key(Qt::Key_Escape);
    app.run(1);
    EXPECT_FALSE(app.find("focusPanel"));

    // A finger drags the column back towards older bubbles.
    ScrollRect& scroller = *app.tree().services->scroller();
    const double atEnd = scroller.contentY();
    app.drag({250, 400}, {250, 700}, 0.3);
    app.run(0.5);
    EXPECT_GT(scroller.contentY(), atEnd + 200);
    // Reading on towards the newest bubbles slides the top bar away; reading back brings it again.
    app.drag({250, 700}, {250, 350}, 0.3);
    app.run(0.5);
    EXPECT_FALSE(app.screen().topBarShown());
    app.screenshot("chat-reading-without-top-bar");
    app.drag({250, 350}, {250, 500}, 0.3);
    app.run(0.5);
    EXPECT_TRUE(app.screen().topBarShown());

    // Old bubbles stay where they were and can still be read by scrolling back.
    for (int notch = 0; notch < 30 && !app.findText("Elbette İpek."); ++notch)
        app.wheel(app.centreOf(app.find("chatColumn")), 2);
    app.run(0.5);
    EXPECT_TRUE(app.findText("Elbette İpek."));
    app.screenshot("chat-history");
}

TEST(ChatPresentation, AGlowFlashesAndATarotMessageOpensWithItsThreeCards)
{
    ChatJourney app;
    ASSERT_TRUE(app.begin());
    // A message that opens its whole text by itself, with the three cards of a reading.
    auto reading = said("okuma", "Ay geçmişinde, Yıldız bugününde, Güneş yarınında.");
    reading->otomatikOdak = true;
    reading->parlamaRengi = Sohbet::GlowEffectColor::mavi;
    reading->parlamaSuresi = 0.3;
    reading->cevaplar = {answer("Teşekkürler")};
    for (const char* card : {"chat-moon-card", "chat-star-card", "chat-sun-card"}) {
        auto shown = std::make_shared<OnlineSohbetData>();
        shown->imageID = card;
        app.chat().specialFunctions().tarotSohbetleri.push_back(shown);
    }
    app.chat().ClickAnswerBubble(reading, 0, 0, false);
    ASSERT_TRUE(app.runUntil([&] { return app.find("focusCards") != nullptr; }, 10));
    EXPECT_TRUE(app.chat().otomatikOdak());
    EXPECT_TRUE(app.chat().specialFunctions().tarotSohbetleri.empty());
    app.screenshot("chat-focus-three-cards");
    // The answers wait for the panel to close.
    EXPECT_TRUE(app.screen().answerBubbles().empty());
    app.tap("focusClose");
    ASSERT_TRUE(app.waitForAnswers("okuma"));
    EXPECT_FALSE(app.find("focusPanel"));
    app.screenshot("chat-after-the-reading");
}

// A reading saved from a chat of three pieces without answers, in a mode whose readings take a while: one
// entry with its ring at once; then the content's breathing chat, whose countdown the strip makes way for
// until the user answers it.
TEST(ChatPresentation, ASavedReadingWaitsWithItsRingAndTheStripComesBackAfterAnAnsweredCountdown)
{
    ChatJourney app;
    auto asked = said("hazirlik", "Kartları senin için açayım mı?");
    Sohbet::GerekenDegisken mode;
    mode.degiskenAdi = "mod";
    mode.degiskenDegeri = "okuma saklama";
    asked->gerekliDegiskenler = {mode};
    OnlineCevapSohbetData lay = answer("Kartlarıma bak", "saklanan");
    lay.ayarlananDegiskenler = {{"mod", "tarot falı"}};
    asked->cevaplar = {lay};
    auto saved = said("saklanan", "Kartlar karışıyor.|1|Biri öne çıktı.|1|Birazdan hepsini anlatacağım.");
    saved->metniKaydet = true;
    saved->sohbetBitimModu = "nefes";
    ChatCollection chats = app.chat().modSohbetManager().onlineSohbetCache();
    chats.insert(chats.end(), {asked, saved});
    app.chat().modSohbetManager().replaceMods(chats);
    CurrentPlayerData& player = *app.tree().state->playerData();
    const auto inboxSize = [&] {
        const RenderedText* inbox = findInbox(player.datas());
        return inbox ? inbox->renderedTexts.size() : size_t(0);
    };
    const size_t before = inboxSize();

    app.chat().ClickVirtualButton("okuma saklama");
    ASSERT_TRUE(app.waitForAnswers("hazirlik"));
    app.tap("answer1");
    // The whole message is one entry, saved once its last piece is out.
    ASSERT_TRUE(app.runUntil([&] { return inboxSize() > before; }, 20));
    app.run(3);
    ASSERT_EQ(inboxSize(), before + 1);
    const RenderedText::Entry entry = findInbox(player.datas())->renderedTexts.back();
    EXPECT_EQ(entry->text, "Kartlar karışıyor.Biri öne çıktı.Birazdan hepsini anlatacağım.");
    EXPECT_EQ(entry->mod, "tarot falı");
    // Its ring shows at once, and the inbox button counts how far it has come.
    EXPECT_TRUE(app.find("inboxStrip"));
    app.clock.advance(60);
    app.run(1.5);
    EXPECT_TRUE(app.find("inboxProgress"));
    app.screenshot("chat-saved-reading-ring");

    ASSERT_TRUE(app.waitForAnswers("nefes"));
    EXPECT_TRUE(app.find("countdownBar"));
    EXPECT_FALSE(app.find("inboxStrip"));
    app.screenshot("chat-countdown-without-strip");
    app.tap(app.findText("Bitirdim"));
    ASSERT_TRUE(app.waitForAnswers("nefes-bitti"));
    EXPECT_TRUE(app.find("inboxStrip"));
    app.screenshot("chat-strip-after-countdown");
}

// Before the main content is in, the greyed inbox button still takes its tap and opens the inbox once the
// content has come.
TEST(ChatPresentation, TheGreyedInboxButtonOpensTheInboxOnceTheContentIsIn)
{
    ChatJourney app;
    ASSERT_TRUE(app.begin());
    app.tree().state->playerData()->isMainOnlineDataDownloaded = false;
    app.run(0.5);
    ASSERT_TRUE(app.findText("Lütfen bekle..."));
    app.screenshot("chat-bottom-buttons-waiting");
    app.tap("bottomButton1");
    app.run(1);
    EXPECT_FALSE(app.find("inboxPage"));
    app.tree().state->playerData()->isMainOnlineDataDownloaded = true;
    EXPECT_TRUE(app.runUntil([&] { return app.find("inboxPage") != nullptr; }, 5));
}

// A message with pictures of its own that pauses the chat opens them full screen by itself, flying in from
// its bubble; swipes turn the pages, a tap closes them and the chat goes on. The focus panel's photo opens
// alone to zoom into.
TEST(ChatPresentation, PicturesOfAPausingMessageOpenByThemselvesAndTheFocusPhotoZooms)
{
    ChatJourney app;
    app.cards->otomatikOdak = true;
    ASSERT_TRUE(app.begin());
    app.tap("answer1");
    ASSERT_TRUE(app.runUntil([&] { return app.find("photoPager") != nullptr; }, 15));
    EXPECT_TRUE(app.chat().otomatikOdak());
    app.run(0.1);
    app.screenshot("chat-pager-flying-in", 0);
    app.run(1);
    AdditionalPhotoPanel& pager = *app.screen().pager();
    EXPECT_EQ(pager.currentPage(), 0);
    // A short quick swipe turns one page; a slow one that does not reach the next page stays.
    app.drag({400, 540}, {330, 540}, 0.1);
    app.run(1);
    EXPECT_EQ(pager.currentPage(), 1);
    app.drag({250, 540}, {220, 540}, 1.5);
    app.run(1);
    EXPECT_EQ(pager.currentPage(), 1);
    app.screenshot("chat-pager-second-page");
    EXPECT_TRUE(app.screen().answerBubbles().empty());
    app.tapAt(app.centreOf(app.find("photoPager")));
    ASSERT_TRUE(app.waitForAnswers("kartlar"));
    app.run(1);
    EXPECT_FALSE(app.find("photoPager"));

    app.tap(app.findText("Aşk"));
    ASSERT_TRUE(app.waitForAnswers("fincan"));
    app.tree().state->playerData()->AddElementToChatVariableList("mod", "kahve falı");
    app.tap(app.findAll("personaBubble").last());
    app.tap("focusPhoto");
    app.waitFor("photoView");
    app.wheel(app.centreOf(app.find("photoView")), 5);
    app.run(0.5);
    EXPECT_GT(app.screen().focus()->photoView()->zoom(), 1.2);
    app.screenshot("chat-photo-zoomed");
    app.tapAt({250, 540});
    app.run(1);
    EXPECT_FALSE(app.find("photoView"));
    EXPECT_TRUE(app.find("focusPanel"));
}

// The developer's look behind a message: a long press on the panel's icon asks for the configured code, and
// only that code shows the chat's internals.
TEST(ChatPresentation, TheDeveloperCodeOpensTheChatsInternalsFromTheFocusPanel)
{
    ChatJourney app(kTurkish, "31415926535");
    ASSERT_TRUE(app.begin());
    app.tap(app.findAll("personaBubble").last());
    app.waitFor("focusIcon");
    app.run(1);
    const QPointF icon = app.centreOf(app.find("focusIcon"));
    app.press(icon);
    EXPECT_TRUE(app.runInRealTimeUntil([&] { return app.find("focusDeveloperCode") != nullptr; }, 3));
    app.release(icon);
    for (const auto& [typed, opens] : {std::pair{"12345", false}, std::pair{"31415926535", true}}) {
        app.tap("focusDeveloperCode");
        app.type(typed);
        app.tap("focusDeveloperOpen");
        app.run(0.5);
        EXPECT_EQ(app.find("focusDeveloperInfo") != nullptr, opens) << typed;
    }
    EXPECT_TRUE(app.findText("Sohbet Id: acilis"));
    app.screenshot("chat-focus-developer-info");
}

// Once every sitting of getting to know each other is done, its door shows the user's own photo in the
// bubble, with the chat's small second picture beside it.
TEST(ChatPresentation, TheDoorOfGettingToKnowEachOtherShowsTheUsersOwnPhoto)
{
    ChatJourney app;
    app.tree().state->playerData()->AddElementToChatVariableList("tanisma", "4");
    app.chat().ClickVirtualButton("tanışalım");
    ASSERT_TRUE(app.waitForAnswers("tanisma-tanidik"));
    app.run(1);
    const QUrl own = app.tree().home->photo()->picture();
    ASSERT_FALSE(own.isEmpty());
    const auto shows = [&] {
        for (QQuickItem* picture : app.findAll("bubblePicture"))
            if (picture->property("source").toUrl() == own)
                return true;
        return false;
    };
    EXPECT_TRUE(shows());
    EXPECT_TRUE(app.find("bubblePhoto"));
    app.screenshot("chat-own-photo-in-a-bubble");
}

TEST(ChatPresentation, AChatVideoPlaysOverThePausedChatAndFadesOut)
{
    ChatJourney app;
    ASSERT_TRUE(app.begin());
    ASSERT_TRUE(app.screen().video()->StartVideo("gece yolculugu"));
    EXPECT_TRUE(app.chat().otomatikOdak());
    EXPECT_TRUE(app.runInRealTimeUntil([&] { return app.screen().video()->playing(); }, 20));
    app.run(1);
    app.screenshot("chat-video-panel", 0);
    EXPECT_TRUE(app.runInRealTimeUntil([&] { return !app.screen().video()->running(); }, 30));
    EXPECT_FALSE(app.chat().otomatikOdak());
}

TEST(ChatPresentation, TheSameConversationReadsInEnglish)
{
    ChatJourney app(kEnglish);
    ASSERT_TRUE(app.begin());
    // Letter case follows the interface language.
    EXPECT_TRUE(app.findText("Of course, Ipek."));
    EXPECT_TRUE(app.find("changeTopic"));
    app.screenshot("chat-persona-and-answers-english");
    app.tap("answer1");
    ASSERT_TRUE(app.waitForAnswers("kartlar"));
    EXPECT_TRUE(app.findText("New spread"));
    app.screenshot("chat-photo-tiles-english");
    app.tap(app.findText("Career"));
    ASSERT_TRUE(app.waitForAnswers("fincan"));
    EXPECT_TRUE(app.findText("Read more"));
    app.screenshot("chat-picture-bubble-and-continue-english");
}

// The chat scales into a small phone window and a wide desktop one alike, and its answers still take taps.
TEST(ChatPresentation, TheChatFitsASmallAndAWideWindowInBothLanguages)
{
    for (const Texts* texts : {&kTurkish, &kEnglish}) {
        const QString language = texts == &kEnglish ? "en" : "tr";
        for (const QSize size : {QSize(280, 480), QSize(1300, 800)}) {
            const QString name =
                QString("chat-window-%1x%2-%3").arg(size.width()).arg(size.height()).arg(language);
            ChatJourney app(*texts);
            app.window().resize(size);
            QDeadlineTimer resized(5000);
            do
                app.run(0.1);
            while (!resized.hasExpired() && app.window().size() != size);
            ASSERT_EQ(app.window().size(), size) << name.toStdString();
            ASSERT_TRUE(app.begin()) << name.toStdString();
            app.run(1);
            const QQuickItem* canvas = app.window().findChild<QQuickItem*>("canvas");
            const QRectF shown = canvas->mapRectToScene(canvas->boundingRect());
            for (QQuickItem* bubble : app.findAll("personaBubble")) {
                const QRectF drawn = bubble->mapRectToScene(bubble->boundingRect());
                EXPECT_GE(drawn.left(), shown.left() - 0.5) << name.toStdString();
                EXPECT_LE(drawn.right(), shown.right() + 0.5) << name.toStdString();
            }
            app.screenshot(name);
            app.tap("answer1");
            ASSERT_TRUE(app.waitForAnswers("kartlar")) << name.toStdString();
            EXPECT_TRUE(app.find("userBubble"));
            app.run(1);
            app.screenshot(name + "-tiles");
        }
    }
}

// The drawn text of a bubble or an answer lies within it, whatever its length.
void expectTextWithin(QQuickItem* frame)
{
    ASSERT_TRUE(frame);
    const QList<QQuickItem*> texts = frame->findChildren<QQuickItem*>();
    const auto text = std::find_if(texts.begin(), texts.end(),
                                   [](QQuickItem* item) { return item->inherits("QQuickText"); });
    ASSERT_NE(text, texts.end());
    const QPointF top = (*text)->mapToItem(frame, QPointF(0, 0));
    EXPECT_LE(top.y() + (*text)->property("contentHeight").toDouble(), frame->height())
        << (*text)->property("lineCount").toInt() << " lines in " << frame->height();
    EXPECT_LE((*text)->property("contentWidth").toDouble(), (*text)->width());
}

void answerAtLength(const Texts& texts, const QString& longAnswer, const QString& suffix)
{
    ChatJourney app(texts);
    ASSERT_TRUE(app.begin());
    auto asked = said("soru", texts.cards);
    asked->cevaplar = {answer(longAnswer), answer(texts.birdAnswer)};
    app.chat().ClickAnswerBubble(asked, 0, 0, false);
    ASSERT_TRUE(app.waitForAnswers("soru"));
    app.run(1);
    for (const char* name : {"answer1", "answer2", "changeTopic"})
        expectTextWithin(app.find(name));
    app.screenshot("chat-long-answer" + suffix);

    app.tap("answer1");
    ASSERT_TRUE(
        app.runUntil([&] { return app.findText(longAnswer.left(20)) && app.find("userBubble"); }, 10));
    app.run(1);
    expectTextWithin(app.findAll("userBubble").last());
    app.screenshot("chat-long-answer-said" + suffix);
}

TEST(ChatPresentation, AnAnswerOfAnyLengthShowsWhole)
{
    answerAtLength(kTurkish,
                   "Önce fincanıma, sonra da avucuma bakar mısın? İkisi aynı şeyi mi söylüyor, çok merak "
                   "ediyorum",
                   "-tr");
    answerAtLength(kEnglish,
                   "Would you look at my cup first and then at my palm? I wonder whether they say the same "
                   "thing",
                   "-en");
}

} // namespace
} // namespace lurova::test
