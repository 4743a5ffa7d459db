// The chat's pictures over a fake chat engine, a fake player and the fake platform.
#pragma once

#include "core/online/CloudStorage.h"
#include "core/online/ServerSession.h"
#include "model/Inbox.h"
#include "presentation/ChatStage.h"
#include "presentation/PhotoManager.h"
#include "presentation/SpeechBubbleLeft.h"
#include "support/FakePlatform.h"
#include "support/FakeTemplateState.h"
#include "templates/ChatVariables.h"

#include <QBuffer>
#include <QImage>

namespace lurova::test {

// Stands in for the chat engine. What a bubble or panel reads comes from the public fields, which
// a test sets beforehand, and what it asks for is written to lists and counters that the test
// reads afterwards. Nothing moves by itself: running the loop does not change the timer, the chats
// or the balances.
class FakeStage final : public ChatStage {
public:
    struct Click {
        SharedChat next;
        int bubbleType;
        int textVariation;
        bool replyBubble;
    };

    SharedChat currentChat() const override { return current; }
    std::vector<SharedChat> appendedChats() const override { return appended; }
    double sohbetTimer() const override { return timer; }
    bool isWaitingForGptResponse() const override { return waitingForAi; }
    bool isCreatingBubbles() const override { return creatingBubbles; }
    void setOtomatikOdak(bool paused) override { otomatikOdak = paused; }
    std::vector<SharedChat> tarotSohbetleri() const override { return tarot; }
    void clearTarotSohbetleri() override { tarot.clear(); }
    CardPickModes cardPickModes() const override
    {
        return {"tarot aşk kartı seç", "tarot günün kartı seç", "tarot dilek kartı seç"};
    }
    // A name that was never set reads as an empty string, the default of QHash::value.
    QString variable(const QString& name) const override { return variables.value(name); }
    void setVariable(const QString& name, const QString& value) override { variables[name] = value; }
    bool isTurkish() const override { return turkish; }
    float gold() const override { return goldBalance; }
    float diamonds() const override { return diamondBalance; }
    void charge(float gold, float diamonds) override
    {
        // The amounts are added, so a price arrives as a negative number: charge(-3, 0) takes a
        // balance of 10 to 7.
        goldBalance += gold;
        diamondBalance += diamonds;
        ++charges;
    }
    void ClickAnswerBubble(SharedChat next, int bubbleType, int textVariation, bool replyBubble) override
    {
        clicks.push_back({std::move(next), bubbleType, textVariation, replyBubble});
    }
    void ClickVirtualButton(const QString& mod) override { virtualButtons << mod; }
    SharedChat nextChatOf(const OnlineCevapSohbetData& answer) const override
    {
        // Looks only in package, so a test that follows an answer has to put the next chat there
        // first.
        return findChat(package, answer.sonrakiSohbetID);
    }
    void OzelFonksiyonlar(const QString& key) override { functions << key; }
    bool requestAiAnswer(const QString& marker, const QString& text, SpeechBubbleLeft*) override
    {
        // The request is noted before the budget is checked, so refused requests are listed too. A
        // budget of 1 accepts one request and refuses the next, and marker and text stand in the
        // list as one string.
        aiRequests << marker + text;
        return aiBudget-- > 0;
    }
    void aiRequestFailed() override { ++aiFailures; }
    bool requestAiInboxAnswer(const QString& marker, const QString& text, RenderedText::Entry) override
    {
        aiInboxRequests << marker + text;
        // Draws on the same budget as the bubbles' requests.
        return aiBudget-- > 0;
    }
    // Handed out by reference, so what the bubbles save lands in savedRecord, where the tests look
    // for it.
    PlayerData& record() override { return savedRecord; }
    const BilgiEkraniSettings::Inbox& inboxSettings() const override { return inbox; }
    // A fixed moment, so texts and entries that carry a date come out alike on each run.
    Moment now() const override { return {QDateTime(QDate(2026, 12, 28), QTime(21, 0)), Language::Turkish}; }
    double random() override { return 0; }
    void inboxChanged() override { ++inboxRefreshes; }

    SharedChat current;
    std::vector<SharedChat> appended;
    std::vector<SharedChat> tarot;
    ChatCollection package;
    double timer = 0;
    bool waitingForAi = false;
    bool creatingBubbles = false;
    bool otomatikOdak = false;
    QHash<QString, QString> variables;
    bool turkish = true;
    float goldBalance = 0;
    float diamondBalance = 0;
    int charges = 0;
    std::vector<Click> clicks;
    QStringList virtualButtons;
    QStringList functions;
    QStringList aiRequests;
    QStringList aiInboxRequests;
    int aiBudget = 20;
    int aiFailures = 0;
    int inboxRefreshes = 0;
    PlayerData savedRecord;
    BilgiEkraniSettings::Inbox inbox;
};

// Puts real bubbles, templates and photo handling on top of the fake stage and platform. The
// members are built in the order they are declared, and each uses only earlier ones or the base,
// so moving one up can hand out something not yet built.
struct PresentationFixture : FakePlatform {
    static QByteArray png(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkMagenta);
        QByteArray bytes;
        // The buffer writes straight into bytes, so the array holds the finished PNG once save
        // returns.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    // Counts by a part of the address, so a short fragment also matches longer names that contain
    // it.
    int requestsFor(const QString& fragment) const
    {
        return int(std::count_if(http.requests.begin(), http.requests.end(), [&](const HttpRequest& request) {
            return request.url.toString().contains(fragment);
        }));
    }

    // A message of the given variations, shown as bubbles 0..count-1 of variation `shown`.
    QList<SpeechBubbleLeft*> message(const SharedChat& chat, int count, int shown = 0)
    {
        QList<SpeechBubbleLeft*> bubbles;
        for (int index = 0; index < count; ++index)
            bubbles << new SpeechBubbleLeft(stage, templates, photos, loop, chat, index, shown, &owner);
        // All bubbles exist before this loop, because each one is given the complete list. The AI
        // request, the text and the sizes then follow in that order, so a bubble is measured with
        // its text already in it.
        for (SpeechBubbleLeft* bubble : bubbles) {
            bubble->setRelatedBubbles(bubbles);
            bubble->CheckGPTRequest();
            bubble->SetTextObjects("");
            bubble->SetFirstSizes();
        }
        return bubbles;
    }

    static SharedChat chat(std::vector<QString> variations)
    {
        // Each call makes a new chat, but all get the same ID; tests that need to tell chats apart
        // set their own.
        auto made = std::make_shared<OnlineSohbetData>();
        made->ID = "c1";
        made->aciklamalar = std::move(variations);
        return made;
    }

    ServerSession session{http, server, dataFolder};
    CloudStorage storage{session};
    // The last argument is the number of downloads the cache keeps.
    PhotoManager photos{shipped, &storage, 3};
    FakeTemplateState templateState;
    TemplateDefaults defaults;
    ChatVariables templates{templateState, defaults, clock, random};
    FakeStage stage;
    // Declared last and so destroyed first: whatever belongs to it goes while the stage, the
    // templates and the photos are still there.
    QObject owner;
};

} // namespace lurova::test
