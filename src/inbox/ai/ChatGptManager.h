// The one way to the AI chat-completion service: each request reads the AI configuration afresh, puts the
// user's details before the text, sends one exchange, and hands the answer, or an apology with a refund,
// to its target: a bubble's text, an affirmation's text or an inbox entry.
#pragma once

#include "model/OnlineSohbetData.h"
#include "model/PlayerData.h"
#include "model/RenderedText.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace lurova {

class Clock;
class Http;
class LocalizationManagerLurova;

// The kinds of request, each with its system prompt and model.
enum class GptKind { dream, heartToHeart, button3, button4, button4o, ask };

// The AI configuration record, read from the online database before every request.
struct ChatGPTOnlineVariables {
    enum gptModel { gpt3_5 = 0, gpt4_0 = 1 };

    QString prompt;
    QString promptDertles;
    QString buttonPrompt;
    QString askGptPrompt;
    QString promptEng;
    QString promptDertlesEng;
    QString buttonPromptEng;
    QString askGptPromptEng;
    // A token that the service accepts: the relay's, never a provider's key kept in the database.
    QString apiKey;
    int model = gpt3_5;

    QString GetPrompt(bool turkish) const { return turkish ? prompt : promptEng; }
    QString GetPromptDertles(bool turkish) const { return turkish ? promptDertles : promptDertlesEng; }
    QString GetButtonPrompt(bool turkish) const { return turkish ? buttonPrompt : buttonPromptEng; }
    QString GetAskPrompt(bool turkish) const { return turkish ? askGptPrompt : askGptPromptEng; }

    static std::optional<ChatGPTOnlineVariables> fromJson(const QString& rawJson);
};

class ChatGptManager : public QObject {
    Q_OBJECT

public:
    // Counted requests allowed from the creation of the main screen.
    static constexpr int kMaxButtonRequest = 20;

    struct Links {
        // Reads "chatGpt/onlineVariables": the raw JSON, or nothing when it could not be read.
        std::function<void(QObject* owner, std::function<void(std::optional<QString>)>)> readConfiguration;
        // Fills the template placeholders of a text.
        std::function<QString(const QString&)> templates;
        // Gives back the price of a mode: the mode that was current when the request was made.
        std::function<void(const QString& mod)> refund;
        // Whether a mode is one of the inbox's coin modes, whose balance changes are not made.
        std::function<bool(const QString& mod)> isCoinMode;
        // The current "mod".
        std::function<QString()> currentMod;
        // Adds a new inbox entry of that mode with an empty text.
        std::function<RenderedText::Entry(const QString& mod)> addInboxEntry;
        // Takes an entry out of the inbox again.
        std::function<void(const RenderedText::Entry&)> removeInboxEntry;
        // The inbox changed and should be saved and drawn again.
        std::function<void()> inboxChanged;
        // A text saved from the chat asked the AI for its reading: nothing while it is on its way, then
        // whether an answer came. The chat that follows tells the user which.
        std::function<void(std::optional<bool> answered)> savedReadingAnswered;
    };

    struct Service {
        // The chat-completion service, without "/v1/...": empty when none is configured.
        QString address;
        QString supportAddress;
        double timeoutSeconds = 90;
    };

    ChatGptManager(Http& http, const Clock& clock, const LocalizationManagerLurova& language, Service service,
                   Links links);

    // Told once whether a dream reading went out (true), or failed before it could (false): then its price is
    // given back and no entry is left waiting for it.
    using Sent = std::function<void(bool sent)>;
    // A dream (or heart-to-heart) reading into a new inbox entry.
    void RequestGpt(const QString& messageRaw, FortuneType fortuneType, Sent sent = {});
    // A marker text saved to the inbox; its answer becomes the entry's whole text.
    void RequestGptButton3(const QString& messageRaw, RenderedText::Entry addedInboxText);
    void RequestGptButton4(const QString& messageRaw, RenderedText::Entry addedInboxText);
    void RequestGptButton4o(const QString& messageRaw, RenderedText::Entry addedInboxText);
    void RequestAskGptInbox(const QString& messageRaw, RenderedText::Entry addedInboxText);
    // Receives a bubble's or an affirmation's text with the marker block replaced by the answer, or the
    // apology alone. It is always called, once.
    using ShowAnswer = std::function<void(const QString&)>;
    // A persona bubble's text.
    void RequestGptButton3InChat(const QString& messageRaw, ShowAnswer show);
    void RequestGptButton4InChat(const QString& messageRaw, ShowAnswer show);
    void RequestGptButton4oInChat(const QString& messageRaw, ShowAnswer show);
    void RequestAskGpt(const QString& messageRaw, ShowAnswer show);
    // An affirmation's first text: the answer also takes the place of item 0 of the chat's texts, so that the
    // chat shown again keeps it and asks no more until the package is loaded again.
    void RequestGptButton3Olumlama(const QString& messageRaw, SharedChat sohbet, ShowAnswer show);
    void RequestGptButton4Olumlama(const QString& messageRaw, SharedChat sohbet, ShowAnswer show);
    void RequestGptButton4oOlumlama(const QString& messageRaw, SharedChat sohbet, ShowAnswer show);

    // The entry that a marker asks for ("{{gpt4o, ", "{{gpt4, ", "{{gpt3, ", "{{askGpt, "); false for
    // another text.
    bool RequestInChat(const QString& marker, const QString& messageRaw, ShowAnswer show);
    bool RequestInbox(const QString& marker, const QString& messageRaw, RenderedText::Entry entry);
    // The first of the three model markers that the text holds, in that order; false when it holds none.
    bool RequestOlumlama(const QString& messageRaw, SharedChat sohbet, ShowAnswer show);

    // The inbox re-issue: the entry's stored request sent again, uncounted, with no refund on failure. An
    // unknown kind sends nothing; its kind and message are cleared all the same.
    void ReissueInbox(RenderedText::Entry entry);
    // Staff flagged the entry for a new attempt: it is ready at once, showing its apology until the new
    // answer replaces it.
    void AskGptWithID(RenderedText::Entry entry);
    // At the user-record event: every flagged entry of the inbox, in list order.
    void CheckGPTRequest(PlayerData& record);

    // True while the first request of this entry has not come back.
    bool isPending(const RenderedText::Text& entry) const;

    static QString GetGptModelName(int index);
    static QString modelOf(GptKind kind, const ChatGPTOnlineVariables& record);
    static QString keyOf(GptKind kind);
    static QString ReplaceInChatText(const QString& buttonKey, const QString& firstText,
                                     const QString& gptResponse);
    // The request body: the system prompt, then the preamble and the text as the user's message.
    static QByteArray requestBody(const QString& model, const QString& system, const QString& user);
    // choices[0].message.content, or nothing.
    static std::optional<QString> answerOf(const QByteArray& reply);

    QString GetDefaultMessageVariables() const;
    // The apology in the interface language, after giving back the price of `mod` (none for an empty mod or
    // a coin mode).
    QString GetFailedMessage(const QString& mod);

    int maxButtonRequest() const { return m_maxButtonRequest; }

private:
    struct Request {
        GptKind kind;
        QString messageRaw;
        QString mod;
        bool counted = true;
        bool refunds = true;
        // A first request keeps its inbox entry waiting until it comes back; a re-issue leaves it ready.
        bool holdsEntry = true;
        // The inbox target, or the text target.
        RenderedText::Entry entry;
        std::function<void(const QString&)> show;
        // The retry kind stored in the entry on failure; empty keeps none.
        QString retryKind;
        FortuneType fortuneType = FortuneType::ruya;
        Sent sent;
    };

    void RequestInText(GptKind kind, const QString& messageRaw, ShowAnswer show);
    void RequestOlumlama(GptKind kind, const QString& messageRaw, SharedChat sohbet, ShowAnswer show);
    void start(Request request);
    void send(Request request, const ChatGPTOnlineVariables& record);
    void finish(const Request& request, const std::optional<QString>& answer);
    // A request that never went out: a new entry made for it goes again, since no reading will fill it.
    void failBeforeSending(const Request& request);
    // A first request for a text saved from the chat, whose outcome the chat tells.
    static bool isSavedReading(const Request& request)
    {
        return request.entry && !request.show && !request.sent && request.holdsEntry && request.refunds;
    }

    Http& m_http;
    const Clock& m_clock;
    const LocalizationManagerLurova& m_language;
    const Service m_service;
    const Links m_links;
    int m_maxButtonRequest = kMaxButtonRequest;
    std::vector<std::weak_ptr<RenderedText::Text>> m_pending;
};

} // namespace lurova
