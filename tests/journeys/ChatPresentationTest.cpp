#include "app/HomeWiring.h"
// The chat on screen: a conversation tapped through in the real window, with its panels.
#include "app/HomeWiring.h"
#include "app/PresentationWiring.h"
#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "core/economy/PlayerEconomy.h"
#include "presentation/AnswerBubble.h"
#include "support/WindowHarness.h"

namespace lurova::test {
namespace {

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

struct ChatJourney : WindowHarness {
    ChatJourney()
    {
        http.route("/health", "ok");
        tree().start();
        // The chat is open: the home screen that start-up shows has handed over to it.
        tree().home->welcome()->SetActive(false, false);
        tree().state->playerData()->isMainOnlineDataDownloaded = true;
        tree().state->playerData()->AddElementToChatVariableList("isim", "İpek");
        ServiceWiring& services = *tree().services;
        services.economy().setBalance(Currency::Gold, 18);
        services.economy().setBalance(Currency::Diamonds, 4);
        services.goldBar()->UpdateBars();
        services.diamondBar()->UpdateBars();

        opening =
            said("acilis", "Elbette {{isim}}. Derin bir nefes al ve sorunu içinden geçir.|1|Geçmişinde Ay "
                           "var: sezdiğin ama adını koyamadığın bir şey.");
        opening->parlamaRengi = Sohbet::GlowEffectColor::mor;
        opening->sayac = 20;
        opening->sayacTipi = Sohbet::sayacTipiEnum::bar;
        opening->soundData.id = "kristal";
        opening->soundData.showPauseButton = true;
        opening->cevaplar = {answer("Üç kart açalım mı?", "kartlar"), answer("Önce kahveme bak", "fincan")};

        cards = said("kartlar", "Kartların masada. Ay, Yıldız ve Güneş yan yana geldi; geçmişin, bugünün ve "
                                "yarının aynı ışıkta buluşuyor.");
        cards->imageID = "chat-moon-card";
        cards->additionalImages = {"chat-star-card", "chat-sun-card"};
        cards->fotografKonum = Sohbet::contentPhotoLocation::balonIcindeSonda;
        cards->yeniFocusPaneliKullan = true;
        cards->balonTipi = Sohbet::typeOfAnswerBubble::yanYana;
        for (const auto& [text, picture, gold] : {std::tuple{"Aşk", "chat-moon-card", 2.0f},
                                                  {"Kariyer", "chat-star-card", 0.0f},
                                                  {"Sağlık", "chat-sun-card", 1.0f},
                                                  {"Para", "chat-star-card", 0.0f},
                                                  {"Aile", "chat-moon-card", 3.0f}}) {
            OnlineCevapSohbetData tile = answer(text, "fincan");
            tile.imageID = picture;
            tile.gerekenEnerjiKons.enerji = gold;
            tiles.push_back(tile);
        }
        cards->cevaplar = tiles;
        cards->bottomButtonText = "Gelen Kutusu";
        cards->bottomButtonMod2 = "tarot";
        cards->bottomButtonText2 = "Yeni açılım";
        cards->bottomButtonMod3 = "ana menu";
        cards->bottomButtonText3 = "Menü";

        cup = said("fincan", QString("Fincanının kenarında ince bir yol var; sabırla yürüdüğün, kimseye "
                                     "anlatmadığın bir yol. ")
                                     .repeated(10) +
                                 "|1|Dibinde ise kanatlarını yeni açan bir kuş görüyorum.");
        cup->imageID = "chat-cup";
        cup->fotografKonum = Sohbet::contentPhotoLocation::ayriBalondaBasta;
        cup->cevaplar = {answer("Kuş ne anlatıyor?"), answer("Yolun sonunda ne var?")};
        package = {opening, cards, cup};

        // The conversation is this journey's own, told through the presentation alone.
        PlayerStage& stage = tree().presentation->stage();
        stage.engine.currentChat = [this] { return current; };
        stage.engine.appendedChats = {};
        stage.engine.sohbetTimer = [this] { return std::max(0.0, 20 - (loop.time() - timerStart)); };
        stage.engine.nextChatOf = [this](const OnlineCevapSohbetData& tapped) {
            return findChat(package, tapped.sonrakiSohbetID);
        };
        stage.engine.clickAnswerBubble = [this](SharedChat next, int number, int variation, bool) {
            replies.push_back(number);
            ChatScreen& shown = screen();
            const SharedChat asked = current;
            shown.clearAnswers();
            shown.showReply(asked, number, variation, false);
            if (next)
                say(next);
        };
        // Past the home screen, into the chat.
        tree().home->welcome()->ButtonSohbeteGec();
        run(1);
    }

    ChatScreen& screen() { return *tree().presentation->screen(); }

    void say(const SharedChat& chat)
    {
        current = chat;
        timerStart = loop.time();
        screen().showMessage(chat, 0);
        screen().showAnswers(chat, false, true);
        run(1.2);
    }

    SharedChat opening, cards, cup;
    std::vector<OnlineCevapSohbetData> tiles;
    ChatCollection package;
    SharedChat current;
    double timerStart = 0;
    std::vector<int> replies;
};

TEST(ChatPresentation, AConversationShowsItsBubblesAnswersTilesAndPanels)
{
    ChatJourney app;
    app.screen().setTyping(true);
    app.say(app.opening);
    {
        QQuickItem* list = app.find("chatColumn");
        std::cerr << "rows " << app.screen().column()->rowCount() << " list "
                  << (list ? list->property("count").toInt() : -1) << " h " << (list ? list->height() : -1)
                  << " ch " << (list ? list->property("contentHeight").toDouble() : -1) << "\n";
    }
    EXPECT_TRUE(app.findText("Elbette İpek."));
    EXPECT_TRUE(app.find("countdownBar"));
    EXPECT_TRUE(app.find("soundButton"));
    EXPECT_TRUE(app.find("changeTopic"));
    app.screenshot("chat-persona-and-answers");
    app.screen().setTyping(false);

    app.tap(app.findText("Üç kart açalım mı?"));
    app.run(1);
    EXPECT_EQ(app.replies, std::vector<int>({1}));
    EXPECT_TRUE(app.find("userBubble"));
    EXPECT_TRUE(app.find("bubblePager"));
    EXPECT_EQ(app.findAll("answer").size(), 5);
    EXPECT_TRUE(app.find("goldBadge"));
    EXPECT_TRUE(app.findText("Yeni açılım"));
    app.screenshot("chat-photo-tiles");

    // The pager of the picture bubble opens full screen and pauses the chat; a plain tap closes it.
    app.tap("bubblePager");
    app.waitFor("photoPager");
    EXPECT_TRUE(app.tree().presentation->stage().otomatikOdak);
    app.wheel(app.centreOf(app.find("photoPager")), 3);
    app.screenshot("chat-photo-pager");
    app.tapAt(app.centreOf(app.find("photoPager")));
    app.run(1);
    EXPECT_FALSE(app.find("photoPager"));
    EXPECT_FALSE(app.tree().presentation->stage().otomatikOdak);

    // A tap on a bubble opens the whole message; this chat asks for the large-text form.
    app.tap(app.findAll("personaBubble").last());
    app.waitFor("focusPanel");
    EXPECT_TRUE(app.find("focusLarger"));
    app.tap("focusLarger");
    app.screenshot("chat-focus-large-text");
    app.tap("focusClose");
    app.run(1);
    EXPECT_FALSE(app.find("focusPanel"));

    app.tap(app.findText("Kariyer"));
    app.run(1.5);
    EXPECT_EQ(app.replies, std::vector<int>({1, 2}));
    EXPECT_TRUE(app.findText("Devamını oku"));
    app.screenshot("chat-picture-bubble-and-continue");

    app.tree().state->playerData()->AddElementToChatVariableList("mod", "kahve falı");
    app.tap(app.findAll("personaBubble").last());
    app.waitFor("focusPanel");
    EXPECT_TRUE(app.find("focusPhoto"));
    EXPECT_TRUE(app.find("focusAskGpt"));
    app.run(2.5);
    app.screenshot("chat-focus-panel", 0);
    app.key(Qt::Key_Escape);
    app.run(1);
    EXPECT_FALSE(app.find("focusPanel"));
}

TEST(ChatPresentation, AGlowFlashesAndATarotMessageShowsItsThreeCards)
{
    ChatJourney app;
    app.say(app.opening);
    app.cards->parlamaRengi = Sohbet::GlowEffectColor::mavi;
    app.cards->parlamaSuresi = 0.3;
    const QList<SpeechBubbleLeft*> bubbles = app.screen().showMessage(app.cards, 0);
    app.run(0.36);
    app.screenshot("chat-glow", 0);
    const QList<QUrl> cards = {QUrl("image://art/chat-moon-card"), QUrl("image://art/chat-star-card"),
                               QUrl("image://art/chat-sun-card")};
    app.screen().focus()->OpenPanel(bubbles, app.cards, true, cards);
    app.waitFor("focusCards");
    app.screenshot("chat-focus-three-cards");
    app.tap("focusClose");
    app.run(1);
    EXPECT_FALSE(app.find("focusPanel"));
}

TEST(ChatPresentation, AChatVideoPlaysOverThePausedChatAndFadesOut)
{
    ChatJourney app;
    app.say(app.opening);
    ASSERT_TRUE(app.screen().video()->StartVideo("gece yolculugu"));
    EXPECT_TRUE(app.tree().presentation->stage().otomatikOdak);
    EXPECT_TRUE(app.runInRealTimeUntil([&] { return app.screen().video()->playing(); }, 20));
    app.run(1);
    app.screenshot("chat-video-panel", 0);
    EXPECT_TRUE(app.runInRealTimeUntil([&] { return !app.screen().video()->running(); }, 30));
    EXPECT_FALSE(app.tree().presentation->stage().otomatikOdak);
}

} // namespace
} // namespace lurova::test
