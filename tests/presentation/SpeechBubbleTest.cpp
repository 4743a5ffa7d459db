/*
 * Follows the persona's bubbles from a chat's text to what is shown, saved and charged. The
 * fixture's message() builds the bubbles of one message and takes them through request, text and
 * size; the tests then read each bubble and the traces it left on the fake stage. A message is
 * split at its "|1|" marks, one piece for each bubble, while saving and AI requests work on the
 * message as a whole. Saving, downloads and the glow need time, so those tests run the loop before
 * they look.
 */
#include "PresentationFixture.h"

namespace lurova::test {
namespace {

struct SpeechBubbleTest : testing::Test, PresentationFixture {
    static QStringList textsOf(const QList<SpeechBubbleLeft*>& bubbles)
    {
        // A bubble that holds only a picture has no text to compare, so a fixed word marks its
        // place in the list.
        QStringList texts;
        for (const SpeechBubbleLeft* bubble : bubbles)
            texts << (bubble->justPhoto() ? "[picture]" : bubble->text());
        return texts;
    }
};

TEST_F(SpeechBubbleTest, EachBubbleTakesItsPieceAndThePictureItsPlace)
{
    // Placements 0 and 1 give the picture a bubble of its own, first or last, so three pieces need
    // four bubbles. Placements 2 and 3 put it inside the first bubble and the count stays at
    // three; -1 means no picture at all.
    const struct {
        int placement;
        int bubbles;
        QStringList texts;
    } cases[] = {
        {-1, 3, {"Bir", "İki", "Üç"}},
        {0, 4, {"[picture]", "Bir", "İki", "Üç"}},
        {1, 4, {"Bir", "İki", "Üç", "[picture]"}},
        {2, 3, {"Bir", "İki", "Üç"}},
        {3, 3, {"Bir", "İki", "Üç"}},
    };
    for (const auto& scenario : cases) {
        SharedChat chat = this->chat({"Bir|1|İki|1|Üç"});
        if (scenario.placement >= 0) {
            chat->imageID = "coin";
            chat->fotografKonum = Sohbet::contentPhotoLocation(scenario.placement);
        }
        const auto bubbles = message(chat, scenario.bubbles);
        EXPECT_EQ(textsOf(bubbles), scenario.texts) << scenario.placement;
        const bool inside = scenario.placement >= 2;
        // With placement 1 the picture is in the last bubble, so the first one must not show it.
        EXPECT_EQ(bubbles[0]->contentImageActive(), scenario.placement == 0 || inside) << scenario.placement;
        if (inside) {
            EXPECT_EQ(bubbles[0]->bubbleWidth(), 0.45 * 500);
            EXPECT_EQ(bubbles[0]->pictureForm(), scenario.placement == 2 ? 2 : 3);
        }
    }
}

TEST_F(SpeechBubbleTest, ThePictureBubbleFollowsThePiecesOfTheShownVariation)
{
    // The two variations differ in their number of pieces. Counted by the first, the picture would
    // come at index 1; counted by the shown one, it comes after both pieces at index 2.
    SharedChat chat = this->chat({"Tek", "Bir|1|İki"});
    chat->imageID = "coin";
    chat->fotografKonum = Sohbet::contentPhotoLocation::ayriBalondaSonda;
    const auto bubbles = message(chat, 3, 1);
    EXPECT_EQ(textsOf(bubbles), QStringList({"Bir", "İki", "[picture]"}));
    EXPECT_EQ(bubbles[2]->bubbleWidth(), 225);
}

TEST_F(SpeechBubbleTest, APictureBubbleSizesItselfAgainWhenItsDownloadArrives)
{
    http.route("/files/Images/wide", png(300, 150));
    SharedChat chat = this->chat({"Bak"});
    chat->imageID = "wide";
    const auto bubbles = message(chat, 2);
    EXPECT_EQ(bubbles[0]->picture(), photos.defaultLoadingContent());
    run(0.1);
    EXPECT_TRUE(bubbles[0]->picture().toString().startsWith("data:image/png"));
    // The width stays at 225 and the height follows the picture's shape: 225 * 150 / 300 = 112.5.
    EXPECT_DOUBLE_EQ(bubbles[0]->bubbleHeight(), 225.0 / 2);
}

TEST_F(SpeechBubbleTest, AppendedChatsFollowTheMessageAndNameThemselvesInItsId)
{
    auto first = chat({"A metni"});
    first->ID = "a";
    auto second = chat({"B metni"});
    second->ID = "b";
    stage.appended = {first, second};
    const auto bubbles = message(chat({"Ana"}), 1);
    // Each appended text starts a new paragraph, in the order the stage lists the chats, and the
    // ids are joined in that same order.
    EXPECT_EQ(bubbles[0]->text(), "Ana\n\nA metni\n\nB metni\n");
    EXPECT_EQ(bubbles[0]->sohbetId(), "c1|a|b");
}

TEST_F(SpeechBubbleTest, ThePieceWithAnAiMarkerAsksWithTheWholeMessageAndShowsItsOwnPiece)
{
    const auto bubbles = message(chat({"Merhaba|1|Önce {{gpt4o, rüyamı yorumla}} sonra|1|Bekle"}), 3);
    // The fake puts marker and text together, which is why the marker stands once in front and
    // once more inside the message.
    EXPECT_EQ(stage.aiRequests,
              QStringList({"{{gpt4o, Merhaba|1|Önce {{gpt4o, rüyamı yorumla}} sonra|1|Bekle"}))
        << "the AI reads the whole message, and one piece asks";
    // The fixture has already asked once for each bubble, so this repeated call must not send a
    // second request.
    bubbles[1]->CheckGPTRequest();
    EXPECT_EQ(stage.aiRequests.size(), 1);
    EXPECT_EQ(stage.aiFailures, 0);
    // The answer is split like the message, and the second bubble takes the second piece. An
    // answer without separators has no second piece, so it is shown whole.
    bubbles[1]->ShowAiAnswer("Merhaba|1|Önce CEVAP sonra|1|Bekle");
    EXPECT_EQ(bubbles[1]->text(), "Önce CEVAP sonra");
    bubbles[1]->ShowAiAnswer("Üzgünüm.");
    EXPECT_EQ(bubbles[1]->text(), "Üzgünüm.") << "the apology takes the bubble";

    // With no budget the stage refuses the request, and the bubble has to report that failure
    // exactly once.
    stage.aiBudget = 0;
    message(chat({"{{gpt3, soru}}"}), 1);
    EXPECT_EQ(stage.aiFailures, 1);
}

TEST_F(SpeechBubbleTest, AnAnswerFromOutsideCannotBringMarkup)
{
    const auto bubbles = message(chat({"..."}), 1);
    bubbles[0]->SetTextObjects("Yıldızlar <b>parlak</b> <img src=x> <color=red>", true);
    EXPECT_FALSE(bubbles[0]->text().contains("<b>"));
    EXPECT_FALSE(bubbles[0]->text().contains("<img"));
    // Without this check an empty text would pass the two above it.
    EXPECT_TRUE(bubbles[0]->text().startsWith("Yıldızlar"));
}

TEST_F(SpeechBubbleTest, AMarkedMessageIsSavedOnceAndChargedOnce)
{
    BilgiEkraniSettings::Inbox::InboxElement element;
    element.mod = "kahve falı";
    element.title = "Kahve Falı";
    // The price belongs to the element whose mod equals the chat's "mod" variable.
    element.coin = 3;
    stage.inbox.inboxElements.push_back(element);
    stage.variables["mod"] = "kahve falı";
    stage.goldBalance = 10;
    SharedChat chat = this->chat({"Fincanında|1|bir yol var"});
    chat->metniKaydet = true;
    message(chat, 2);
    // The saving is not finished when message() returns, so the loop has to run before the record
    // is read.
    run(0.2);

    const RenderedText* inbox = findInbox(stage.savedRecord);
    ASSERT_TRUE(inbox);
    ASSERT_EQ(inbox->renderedTexts.size(), 1u);
    EXPECT_EQ(inbox->renderedTexts[0]->text, "Fincanında\n\nBir yol var") << "each bubble a paragraph";
    EXPECT_EQ(inbox->renderedTexts[0]->uIInformation.title, "Kahve Falı");
    // One message makes two entries, one in the inbox and one under the name of its mode, even
    // though two bubbles took part.
    ASSERT_EQ(stage.savedRecord.renderedTexts.size(), 2u);
    EXPECT_EQ(stage.savedRecord.renderedTexts[1].name, "kahve falı");
    EXPECT_EQ(stage.savedRecord.renderedTexts[1].renderedTexts.size(), 1u);
    EXPECT_EQ(stage.goldBalance, 7);
    EXPECT_EQ(stage.charges, 1);

    // Too little gold: saved, not charged.
    stage.goldBalance = 2;
    message(chat, 1);
    run(0.2);
    EXPECT_EQ(inbox->renderedTexts.size(), 2u);
    EXPECT_EQ(stage.goldBalance, 2);
}

TEST_F(SpeechBubbleTest, TheCountdownShowsOnTheLastBubbleAndEndsWithTheTimer)
{
    SharedChat chat = this->chat({"Bir|1|İki"});
    chat->sayac = 10;
    chat->sayacTipi = Sohbet::sayacTipiEnum::bar;
    stage.timer = 5;
    const auto bubbles = message(chat, 2);
    // The countdown is started on every bubble, and each decides for itself whether it is the last
    // one and shows the bar.
    for (SpeechBubbleLeft* bubble : bubbles)
        bubble->startCountdown();
    EXPECT_FALSE(bubbles[0]->showsBar());
    EXPECT_TRUE(bubbles[1]->showsBar());
    // 5 of 10 seconds are left.
    EXPECT_DOUBLE_EQ(bubbles[1]->countdownShare(), 0.5);
    stage.timer = 0;
    // The timer only changes by hand here, so the bubble is told to look at it again.
    bubbles[1]->SayacUpdate();
    EXPECT_FALSE(bubbles[1]->showsBar());
    EXPECT_FALSE(bubbles[1]->sayacAktif());
}

TEST_F(SpeechBubbleTest, TheGlowFlashesAfterItsDelayAndFades)
{
    SharedChat chat = this->chat({"Parla"});
    chat->parlamaRengi = Sohbet::GlowEffectColor::mor;
    const auto bubbles = message(chat, 1);
    bubbles[0]->SetGlowEffect(0.5);
    // The colour is set at once, while the opacity waits for the delay.
    EXPECT_EQ(bubbles[0]->glowColourShown(), "#BD2DE0");
    run(0.4);
    EXPECT_EQ(bubbles[0]->glowOpacity(), 0);
    // Now at 0.6 seconds, shortly after the delay of 0.5, so the flash is near its height; at 1.1
    // seconds it has faded completely.
    run(0.2);
    EXPECT_GT(bubbles[0]->glowOpacity(), 0.5);
    run(0.5);
    EXPECT_EQ(bubbles[0]->glowOpacity(), 0);
}

} // namespace
} // namespace lurova::test
