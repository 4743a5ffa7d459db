/*
 * Runs the AI manager over real HTTP against a scripted local service and checks what is sent,
 * where the answer lands and what a failure costs. Chat requests hand their text to a callback,
 * while inbox requests fill a shared entry. The fixture's links stand for the rest of the
 * application: configuration, current mode, coin modes, refunds and inbox entries are plain fields
 * that a test can change between calls. Replies are queued before the request that consumes them,
 * and waitUntil turns the event loop until the answer has arrived.
 */
#include "inbox/ai/ChatGptManager.h"
#include "core/LocalizationManagerLurova.h"
#include "model/Inbox.h"
#include "platform/Files.h"
#include "platform/Markup.h"
#include "platform/linux/QtHttp.h"
#include "presentation/ChatStage.h"
#include "support/FakeBasics.h"
#include "support/FakePlatform.h"
#include "support/LogCapture.h"
#include "support/ScriptedService.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace lurova::test {
namespace {

// Each prompt has its own text, so the system message seen by the service tells which one was
// picked. Model 1 shows up as "gpt-4" in requests that take the record's model.
const char* const kRecord = R"({"prompt":"Rüya yorumcususun.","promptEng":"You read dreams.",
    "promptDertles":"Dertleri dinlersin.",
    "buttonPrompt":"Falcısın.","buttonPromptEng":"You tell fortunes.","askGptPrompt":"Sorulara cevap ver.",
    "apiKey":"relay-token","model":1})";

struct ChatGptTest : testing::Test {
    // Builds a new manager in place of the previous one, which also starts the request allowance
    // afresh. A reference returned earlier dangles after the next call. The links capture the
    // fixture and read its fields when they are called, so changing record, mod or coinModes later
    // affects a manager that already exists.
    ChatGptManager& manager(QString address)
    {
        ChatGptManager::Links links;
        // Answers within the call, so a request that fails on its configuration has finished by
        // the time it returns and tests can check it without waiting.
        links.readConfiguration = [this](QObject*, std::function<void(std::optional<QString>)> done) {
            done(record);
        };
        links.templates = [](const QString& text) { return QString(text).replace("{{isim}}", "İpek"); };
        links.refund = [this](const QString& mod) { refunded << mod; };
        links.isCoinMode = [this](const QString& mod) { return coinModes.contains(mod); };
        links.currentMod = [this] { return mod; };
        // The list and the manager share the same entry, so an answer written by the manager can
        // be seen through added.
        links.addInboxEntry = [this](const QString& entryMod) {
            auto entry = std::make_shared<RenderedText::Text>();
            entry->mod = entryMod;
            added.push_back(entry);
            return entry;
        };
        // Erases by pointer equality: only the very entry handed out goes, not another with the
        // same contents.
        links.removeInboxEntry = [this](const RenderedText::Entry& entry) { std::erase(added, entry); };
        m_manager = std::make_unique<ChatGptManager>(
            http, clock, language, ChatGptManager::Service{address, "destek@lurova.test", 5}, links);
        return *m_manager;
    }

    // Processes events until the condition holds or five seconds have passed. The condition is
    // evaluated once more at the end, so the result tells success from a timeout.
    bool waitUntil(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }

    LogCapture log;
    FakeDesktop desktop;
    FakeClock clock;
    LocalizationManagerLurova language{desktop};
    QtHttp http;
    ScriptedService service;
    std::optional<QString> record = QString::fromUtf8(kRecord);
    QString mod = QStringLiteral("kahve falı");
    QStringList refunded;
    QStringList coinModes;
    std::vector<RenderedText::Entry> added;
    // Declared last and so destroyed first, while the http, clock and language objects given to it
    // and the fields its links use still exist.
    std::unique_ptr<ChatGptManager> m_manager;
};

TEST_F(ChatGptTest, BubbleAnswerReplacesTheMarkerBlockAndTheServiceGetsPromptPreambleAndModel)
{
    language.SetLanguage(LocalizationManagerLurova::kTurkish);
    service.reply(200, completion("Yolun açık."));
    QString shown;
    manager(service.address())
        .RequestInChat("{{gpt4o, ", "Bak {{isim}}: {{gpt4o, fincanı yorumla}} Sevgiyle.",
                       [&shown](const QString& text) { shown = text; });
    ASSERT_TRUE(waitUntil([&] { return !shown.isEmpty(); }));
    // Only the block from "{{gpt4o" to "}}" gives way to the answer. The {{isim}} around it is
    // still unfilled, as filling it is not part of this step.
    EXPECT_EQ(shown, "Bak {{isim}}: Yolun açık. Sevgiyle.");
    ASSERT_EQ(service.received.size(), 1u);
    const auto& sent = service.received[0];
    EXPECT_EQ(sent.path, "/v1/chat/completions");
    EXPECT_EQ(sent.authorization, "Bearer relay-token");
    EXPECT_EQ(sent.body["model"], "gpt-4o");
    EXPECT_EQ(sent.body["messages"][0]["role"], "system");
    EXPECT_EQ(sent.body["messages"][0]["content"], "Falcısın.");
    const QString user = QString::fromStdString(sent.body["messages"][1]["content"].get<std::string>());
    // The name comes from the templates link, which fills the preamble. The chat text after it
    // goes out unfilled, marker block included, as the next check shows.
    EXPECT_TRUE(user.startsWith("Benim adım İpek soyadım")) << user.toStdString();
    EXPECT_TRUE(
        user.endsWith("Gerektiğinde bu bilgileri kullan.Bak {{isim}}: {{gpt4o, fincanı yorumla}} Sevgiyle."));
    // One chat request takes one from the allowance.
    EXPECT_EQ(m_manager->maxButtonRequest(), ChatGptManager::kMaxButtonRequest - 1);
    // The answer is personal text and must stay out of the log.
    EXPECT_FALSE(log.contains("Yolun açık."));
}

TEST_F(ChatGptTest, AnAnswerThatLooksLikeAMarkerIsShownAsText)
{
    service.reply(200, completion("Kartın: {{barmenu}} <b>güç</b>"));
    QString shown;
    manager(service.address()).RequestGptButton3InChat("{{gpt3, kart}}", [&shown](const QString& t) {
        shown = t;
    });
    ASSERT_TRUE(waitUntil([&] { return !shown.isEmpty(); }));
    // The answer must not contain a placeholder or tag that later drawing steps would act on, yet
    // must read the same. Removing the added tags and the word joiners U+2060 gives back the
    // service's exact words.
    EXPECT_FALSE(shown.contains("{{barmenu}}"));
    EXPECT_FALSE(shown.contains("<b>"));
    EXPECT_EQ(withoutTags(shown).remove(QChar(0x2060)), "Kartın: {{barmenu}} <b>güç</b>");

    // The same in an inbox entry, whose text is drawn later through the placeholders and tags.
    service.reply(200, completion("{{isim}} <sprite=3>"));
    auto entry = std::make_shared<RenderedText::Text>();
    m_manager->RequestGptButton3("{{gpt3, kart}}", entry);
    ASSERT_TRUE(waitUntil([&] { return !entry->text.isEmpty(); }));
    EXPECT_FALSE(entry->text.contains("{{isim}}"));
    EXPECT_FALSE(entry->text.contains("<sprite=3>"));
    EXPECT_EQ(withoutTags(entry->text).remove(QChar(0x2060)), "{{isim}} <sprite=3>");
}

TEST_F(ChatGptTest, ErrorReplyGivesTheApologyRefundsTheModeOfTheRequestAndKeepsRetryData)
{
    service.reply(429, R"({"error":{"message":"quota"}})");
    auto entry = std::make_shared<RenderedText::Text>();
    entry->text = "{{gpt4, yorumla}}";
    manager(service.address()).RequestGptButton4("{{gpt4, yorumla}}", entry);
    // The mode changes while the request is under way. The refund expected below still names
    // "kahve falı", so the mode has to be remembered when the request is made.
    mod = QStringLiteral("başka bir mod");
    // The entry has text from the start, so waiting for non-empty text would end at once. The
    // request type is set only with the failure.
    ASSERT_TRUE(waitUntil([&] { return entry->gptRequestType != ""; }));
    EXPECT_TRUE(entry->text.startsWith("Sistemsel ve geçici")) << entry->text.toStdString();
    EXPECT_TRUE(entry->text.contains("destek@lurova.test"));
    EXPECT_EQ(refunded, QStringList{"kahve falı"});
    // Type and message together are what ReissueInbox needs to repeat the request. They are kept
    // after a failure and the type is cleared once an answer has come.
    EXPECT_EQ(entry->gptRequestType, "ChatGPTButtonRequest4");
    EXPECT_EQ(entry->gptMessage, "{{gpt4, yorumla}}");
    EXPECT_EQ(entry->uIInformation.showTimeStamp, clock.now().toSecsSinceEpoch())
        << "the apology is there at once, not after a countdown to a reading that will not come";

    // Sent again later: nothing is refunded a second time.
    service.reply(200, completion("İkinci denemede geldi."));
    m_manager->ReissueInbox(entry);
    EXPECT_FALSE(m_manager->isPending(*entry)) << "a re-issued entry stays ready";
    // Waits for the exact answer because the entry already holds the apology.
    ASSERT_TRUE(waitUntil([&] { return entry->text == "İkinci denemede geldi."; }));
    EXPECT_EQ(refunded.size(), 1);
    EXPECT_TRUE(entry->gptRequestType.isEmpty());
}

// Whether a failure gives the price back is the request's mode's question, like the price itself.
TEST_F(ChatGptTest, TheRefundsCoinModeCheckFollowsTheModeOfTheRequest)
{
    // In a coin mode nothing is refunded. The first case makes the request's mode the coin mode
    // and expects no refund; the second makes only the later mode one and expects "kahve falı"
    // back.
    const struct {
        const char* name;
        QString coinMode;
        QStringList refunds;
    } cases[] = {
        {"asked in a coin mode, failed in another", "kahve falı", {}},
        {"asked in another, failed in a coin mode", "ana menu", {"kahve falı"}},
    };
    for (const auto& c : cases) {
        refunded.clear();
        coinModes = {c.coinMode};
        mod = QStringLiteral("kahve falı");
        service.reply(429, R"({"error":{"message":"quota"}})");
        QString shown;
        manager(service.address()).RequestGptButton3InChat("{{gpt3, yorumla}}", [&shown](const QString& t) {
            shown = t;
        });
        // Switches after the request but before its error is processed, since replies are handled
        // only while waitUntil turns the event loop.
        mod = QStringLiteral("ana menu");
        ASSERT_TRUE(waitUntil([&] { return !shown.isEmpty(); })) << c.name;
        EXPECT_EQ(refunded, c.refunds) << c.name;
    }
    // Every marker of the chat's table is one the service answers, and nothing else is.
    for (const QString& marker : aiMarkers())
        EXPECT_TRUE(m_manager->RequestInChat(marker, marker + "yorumla}}", {})) << marker.toStdString();
    EXPECT_FALSE(m_manager->RequestInChat("{{gpt5, ", "{{gpt5, yorumla}}", {}));
}

TEST_F(ChatGptTest, FlaggedEntriesAreSentAgainInListOrderAndReadyAtOnce)
{
    PlayerData record;
    // Stores an apology flagged for another try, with its time an hour ahead, so that a check for
    // "ready now" cannot pass by chance. The returned entry is the one in the record, so later
    // changes show through it.
    const auto flag = [&](const char* kind, const char* message, FortuneType type) {
        RenderedText::Text entry;
        entry.text = "Özür";
        entry.askGptAgain = true;
        entry.gptRequestType = kind;
        entry.gptMessage = message;
        entry.gptFortuneType = type;
        entry.uIInformation.showTimeStamp = clock.now().toSecsSinceEpoch() + 3600;
        return appendToInbox(record, entry);
    };
    const auto heart = flag("ChatGPTRequest", "İçimi dökeyim.", FortuneType::dertles);
    const auto empty = flag("", "unutulan", FortuneType::ruya);
    const auto button = flag("ChatGPTButtonRequest4o", "{{gpt4o, bak}}", FortuneType::ruya);
    // One reply for each of the two entries expected to go out; the one with an empty kind needs
    // none.
    service.reply(200, completion("Geldi."));
    service.reply(200, completion("Geldi."));
    manager(service.address()).CheckGPTRequest(record);
    const qint64 now = clock.now().toSecsSinceEpoch();
    // Checked before any reply is processed: flag, time and retry data are settled within
    // CheckGPTRequest itself, even for the entry that sends nothing.
    for (const auto& entry : {heart, empty, button}) {
        EXPECT_FALSE(entry->askGptAgain);
        EXPECT_EQ(entry->uIInformation.showTimeStamp, now);
        EXPECT_TRUE(entry->gptRequestType.isEmpty());
        EXPECT_TRUE(entry->gptMessage.isEmpty());
    }
    ASSERT_TRUE(waitUntil([&] { return button->text == "Geldi." && heart->text == "Geldi."; }));
    EXPECT_EQ(empty->text, "Özür") << "an unknown kind sends nothing";
    ASSERT_EQ(service.received.size(), 2u);
    // A set, because the two requests may reach the service in either order. Each string pairs
    // model with system prompt: the dertles entry gives "gpt-4 Dertleri dinlersin." and the 4o
    // button "gpt-4o Falcısın.".
    std::set<std::string> sent;
    for (const auto& request : service.received)
        sent.insert(request.body["model"].get<std::string>() + " " +
                    request.body["messages"][0]["content"].get<std::string>());
    EXPECT_EQ(sent, (std::set<std::string>{"gpt-4 Dertleri dinlersin.", "gpt-4o Falcısın."}));
    EXPECT_EQ(m_manager->maxButtonRequest(), ChatGptManager::kMaxButtonRequest)
        << "re-issues are not counted";
    EXPECT_TRUE(refunded.isEmpty());

    // Without a configuration that can be read nothing is sent: the entry stays ready with its apology and
    // keeps what it needs to be sent again.
    this->record = QStringLiteral("bozuk");
    const auto kept = flag("ChatGPTButtonRequest3", "{{gpt3, tekrar}}", FortuneType::ruya);
    m_manager->CheckGPTRequest(record);
    EXPECT_FALSE(kept->askGptAgain);
    EXPECT_EQ(kept->uIInformation.showTimeStamp, now);
    EXPECT_EQ(kept->gptRequestType, "ChatGPTButtonRequest3");
    EXPECT_EQ(kept->gptMessage, "{{gpt3, tekrar}}");
    EXPECT_EQ(kept->text, "Özür");
    EXPECT_EQ(service.received.size(), 2u);
}

TEST_F(ChatGptTest, DreamReadingFillsANewInboxEntryWithTheRecordsModel)
{
    language.SetLanguage(LocalizationManagerLurova::kEnglish);
    service.reply(200, completion("Water means change."));
    manager(service.address()).RequestGpt("I dreamt of the sea.", FortuneType::ruya);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0]->mod, "online ruya gpt");
    // The entry is in the inbox before its answer and counts as pending until the text arrives.
    EXPECT_TRUE(m_manager->isPending(*added[0]));
    ASSERT_TRUE(waitUntil([&] { return !added[0]->text.isEmpty(); }));
    EXPECT_EQ(added[0]->text, "Water means change.");
    EXPECT_FALSE(m_manager->isPending(*added[0]));
    EXPECT_EQ(service.received[0].body["model"], "gpt-4");
    // With the language set to English the English prompt is chosen, not the Turkish one.
    EXPECT_EQ(service.received[0].body["messages"][0]["content"], "You read dreams.");
}

TEST_F(ChatGptTest, ADreamReadingThatCannotGoOutRefundsAndLeavesNothingWaiting)
{
    // The server hands out no token when it has no AI service; nor does an unreadable configuration help.
    const std::optional<QString> configurations[] = {
        QString::fromUtf8(kRecord).replace("relay-token", ""),
        std::nullopt,
    };
    for (const auto& configuration : configurations) {
        SCOPED_TRACE(configuration.value_or("unreadable").toStdString());
        record = configuration;
        refunded.clear();
        mod = QStringLiteral("online ruya gpt");
        // Starts empty, so a callback that never ran differs from one that reported false.
        std::optional<bool> sent;
        manager(service.address()).RequestGpt("Uçuyordum.", FortuneType::ruya, [&sent](bool went) {
            sent = went;
        });
        // No waiting here: the refusal, the refund and the absence of an entry must all be settled
        // when RequestGpt returns.
        EXPECT_EQ(sent, false);
        EXPECT_TRUE(added.empty()) << "no entry is left waiting for a reading that will not come";
        EXPECT_EQ(refunded, QStringList{"online ruya gpt"});
        EXPECT_TRUE(service.received.empty());
    }

    // One that goes out says so as it is sent; its answer fills the entry.
    record = QString::fromUtf8(kRecord);
    service.reply(200, completion("Özgürlük."));
    std::optional<bool> sent;
    manager(service.address()).RequestGpt("Uçuyordum.", FortuneType::ruya, [&sent](bool went) {
        sent = went;
    });
    // True is reported before the answer exists; it means only that the request went out. The text
    // is awaited separately below.
    EXPECT_EQ(sent, true);
    ASSERT_EQ(added.size(), 1u);
    ASSERT_TRUE(waitUntil([&] { return !added[0]->text.isEmpty(); }));
    EXPECT_EQ(added[0]->text, "Özgürlük.");
}

TEST_F(ChatGptTest, WithoutServiceOrAllowanceTheRequestFailsAtOnce)
{
    QString shown;
    // An empty address stands for having no service. The callback has run by the time the call
    // returns.
    manager(QString()).RequestAskGpt("{{askGpt, soru}}", [&shown](const QString& t) { shown = t; });
    EXPECT_TRUE(shown.startsWith("Sistemsel")) << "no service: the apology at once, nothing sent";
    EXPECT_TRUE(service.received.empty());

    auto& counted = manager(service.address());
    // With no configuration nothing is sent, yet each call still uses up the allowance, so the
    // loop brings it to exactly zero without needing any replies.
    record = std::nullopt;
    for (int i = 0; i < ChatGptManager::kMaxButtonRequest; ++i)
        counted.RequestGptButton3InChat("{{gpt3, x}}", [](const QString&) {});
    EXPECT_EQ(counted.maxButtonRequest(), 0);
    // The 21st, an affirmation: its apology also takes the marker's place in the chat itself.
    auto affirmation = std::make_shared<OnlineSohbetData>();
    affirmation->aciklamalar = {"{{gpt3, x}}"};
    shown.clear();
    EXPECT_TRUE(
        counted.RequestOlumlama("{{gpt3, x}}", affirmation, [&shown](const QString& t) { shown = t; }));
    EXPECT_TRUE(shown.startsWith("Sistemsel"));
    // The chat data is changed along with the callback, so both hold the same apology.
    EXPECT_EQ(affirmation->aciklamalar[0], shown);
    EXPECT_FALSE(counted.RequestOlumlama("{{askGpt, x}}", affirmation, {})) << "not an affirmation's marker";
    EXPECT_TRUE(service.received.empty());
}

TEST(ChatGptText, TheShippedConfigurationReadsWholeWithADreamModel)
{
    FakePlatform fake;
    // Reads the configuration shipped with the application instead of kRecord, so a prompt left
    // out of that file or a changed model fails here.
    const auto raw = readFile(fake.shipped.root() + "/online/database/chatGpt/onlineVariables.json");
    ASSERT_TRUE(raw);
    const auto record = ChatGPTOnlineVariables::fromJson(QString::fromUtf8(*raw));
    ASSERT_TRUE(record);
    for (const QString& prompt :
         {record->prompt, record->promptDertles, record->buttonPrompt, record->askGptPrompt,
          record->promptEng, record->promptDertlesEng, record->buttonPromptEng, record->askGptPromptEng})
        EXPECT_FALSE(prompt.isEmpty());
    EXPECT_EQ(ChatGptManager::GetGptModelName(record->model), "gpt-4");
}

TEST(ChatGptText, MarkerReplacement)
{
    struct Case {
        const char* key;
        const char* text;
        const char* result;
    };
    // A block that is never closed is replaced up to the end of the text: "Önce. {{gpt3, hiç
    // kapanmıyor" becomes "Önce. CEVAP". The key is given without its comma.
    for (const Case c : {
             Case{"{{gpt3", "Önce. {{gpt3, yorumla}} Sonra.", "Önce. CEVAP Sonra."},
             Case{"{{gpt3", "Önce. {{gpt3, hiç kapanmıyor", "Önce. CEVAP"},
             Case{"{{askGpt", "{{askGpt, soru}}", "CEVAP"},
         })
        EXPECT_EQ(ChatGptManager::ReplaceInChatText(c.key, c.text, "CEVAP"), c.result) << c.text;
    EXPECT_EQ(ChatGptManager::GetGptModelName(0), "gpt-3.5-turbo");
    // A number as high as 7 still yields a model name, so an unexpected value in the configuration
    // does not leave the request without one.
    EXPECT_EQ(ChatGptManager::GetGptModelName(7), "gpt-4");
    // No choices, a choice without a message and text that is not JSON all give no answer instead
    // of throwing.
    EXPECT_FALSE(ChatGptManager::answerOf(R"({"choices":[]})"));
    EXPECT_FALSE(ChatGptManager::answerOf(R"({"choices":[{"index":0}]})"));
    EXPECT_FALSE(ChatGptManager::answerOf("not json"));
}

} // namespace
} // namespace lurova::test
