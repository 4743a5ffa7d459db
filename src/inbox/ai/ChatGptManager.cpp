/*
 * Sends texts from the chat and the inbox to a chat-completions service and puts the answer, or an
 * apology, back where the text belongs. The request methods fill a Request and hand it to start,
 * which reads the configuration (prompts, model, token) afresh; send builds the HTTP call, and
 * finish delivers the result through the show callback or into the inbox entry. ReissueInbox sends
 * a stored failure again and enters at send, past start's counter and its list of pending entries.
 * Requests share m_pending and m_maxButtonRequest. An answer can come while the call that asked
 * for it is still running, so the order of steps around callbacks matters.
 */
#include "inbox/ai/ChatGptManager.h"

#include "core/LocalizationManagerLurova.h"
#include "model/Inbox.h"
#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/Markup.h"
#include "platform/OutsideJson.h"
#include "presentation/ChatStage.h"
#include "templates/TemplateText.h"

#include <QDebug>

#include <optional>

#include <nlohmann/json.hpp>

namespace lurova {
namespace {

using Json = nlohmann::ordered_json;

// Put before the user's words in the message that goes out. It stays Turkish whatever the app's
// language is: the language picks only the system prompt. The names in double braces are keys for
// the templates link, so they must not be reworded with the sentence around them.
const char* const kPreamble =
    "Benim adım {{isim}} soyadım {{soyisim}}. Yaşım {{yas_0}}. Cinsiyetim {{cinsiyet}} ve mesleğim "
    "{{meslek}}. "
    "Medeni durumum {{medeni durum}}. {{dogum gunu}} {{dogum ayi yazi}} {{dogum yili}} tarihinde doğdum. "
    "Burcum "
    "{{burc}}, yükselen burcum {{yukselen}} ve ay burcum {{ayburcu}}. {{dogum sehri}} şehrinde doğdum. "
    "Doğduğum "
    "saat {{dogum saati}}:{{dogum dakikasi}}. Bugün günlerden {{gun_0}}. Şu anda {{yil_0}} yılında, {{ay_0}} "
    "ayındayız. Gerektiğinde bu bilgileri kullan.";

// The markers that ask for an AI answer, by their place in the chat's one table of them (`aiMarkers`).
enum class Marker { gpt4o, gpt4, gpt3, askGpt };

// The marker that `marker` is exactly, or the first that `text` holds.
std::optional<Marker> markerNamed(const QString& marker)
{
    // The position in aiMarkers() is cast straight to Marker, so table and enum must keep the same
    // order. Position 2 gives gpt3; an unknown marker (-1) or an entry after askGpt gives nothing.
    const qsizetype at = aiMarkers().indexOf(marker);
    return at >= 0 && at <= int(Marker::askGpt) ? std::optional(Marker(at)) : std::nullopt;
}

std::optional<Marker> markerIn(const QString& text)
{
    return markerNamed(aiMarkerOf(text));
}

QString text(const Json& object, const char* key)
{
    // A missing key or a value of another type reads as an empty text. Without the type check, a
    // number in its place would make get throw.
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? QString::fromStdString(found->get<std::string>())
                                                       : QString();
}

// An answer as text only: no tag of ours, no placeholder, marker or bubble break acts inside it.
QString asPlainAnswer(const QString& answer)
{
    return asPlainWords(disarmTags(answer));
}

QString systemPrompt(GptKind kind, const ChatGPTOnlineVariables& record, bool turkish)
{
    // The default serves the three button kinds, which share one prompt and differ only in their
    // model.
    switch (kind) {
    case GptKind::dream:
        return record.GetPrompt(turkish);
    case GptKind::heartToHeart:
        return record.GetPromptDertles(turkish);
    case GptKind::ask:
        return record.GetAskPrompt(turkish);
    default:
        return record.GetButtonPrompt(turkish);
    }
}

// These names are stored in an entry's gptRequestType when its request fails, and ReissueInbox
// compares them letter by letter. A name changed here alone would make stored entries
// unrecognisable there. The empty name of an ask tells finish to store nothing for sending again.
QString retryKindOf(GptKind kind)
{
    switch (kind) {
    case GptKind::dream:
    case GptKind::heartToHeart:
        return QStringLiteral("ChatGPTRequest");
    case GptKind::button3:
        return QStringLiteral("ChatGPTButtonRequest3");
    case GptKind::button4:
        return QStringLiteral("ChatGPTButtonRequest4");
    case GptKind::button4o:
        return QStringLiteral("ChatGPTButtonRequest4o");
    case GptKind::ask:
        return {};
    }
    return {};
}

} // namespace

// Only text that is no JSON object gives nothing. An object with fields missing still gives a
// record, with those texts empty, so callers have to look at the fields they depend on, as start
// does with the token.
std::optional<ChatGPTOnlineVariables> ChatGPTOnlineVariables::fromJson(const QString& rawJson)
{
    const Json data = parseOutsideJson<Json>(rawJson.toStdString());
    if (data.is_discarded() || !data.is_object())
        return std::nullopt;
    ChatGPTOnlineVariables record;
    record.prompt = text(data, "prompt");
    record.promptDertles = text(data, "promptDertles");
    record.buttonPrompt = text(data, "buttonPrompt");
    record.askGptPrompt = text(data, "askGptPrompt");
    record.promptEng = text(data, "promptEng");
    record.promptDertlesEng = text(data, "promptDertlesEng");
    record.buttonPromptEng = text(data, "buttonPromptEng");
    record.askGptPromptEng = text(data, "askGptPromptEng");
    record.apiKey = text(data, "apiKey");
    // A missing or non-integer model leaves the record's own default in place.
    if (const auto model = data.find("model"); model != data.end() && model->is_number_integer())
        record.model = model->get<int>();
    return record;
}

// Http, the clock and the language are held by reference and must outlive this object; the service
// and the links are its own.
ChatGptManager::ChatGptManager(Http& http, const Clock& clock, const LocalizationManagerLurova& language,
                               Service service, Links links)
    : m_http(http), m_clock(clock), m_language(language), m_service(std::move(service)),
      m_links(std::move(links))
{}

QString ChatGptManager::GetGptModelName(int index)
{
    // 0 is the one index for the smaller model; any other number, negative ones included, gives
    // gpt-4.
    return index == 0 ? QStringLiteral("gpt-3.5-turbo") : QStringLiteral("gpt-4");
}

// Only dreams and heart-to-heart readings follow the model set in the configuration. The buttons
// name theirs in the marker, and an ask falls to the default together with button3.
QString ChatGptManager::modelOf(GptKind kind, const ChatGPTOnlineVariables& record)
{
    switch (kind) {
    case GptKind::dream:
    case GptKind::heartToHeart:
        return GetGptModelName(record.model);
    case GptKind::button4:
        return QStringLiteral("gpt-4");
    case GptKind::button4o:
        return QStringLiteral("gpt-4o");
    default:
        return QStringLiteral("gpt-3.5-turbo");
    }
}

// The keys leave out the closing braces on purpose of the search in ReplaceInChatText: whatever
// stands between the key and the next "}}" belongs to the marker and goes with it.
QString ChatGptManager::keyOf(GptKind kind)
{
    switch (kind) {
    case GptKind::button3:
        return QStringLiteral("{{gpt3");
    case GptKind::button4:
        return QStringLiteral("{{gpt4");
    case GptKind::button4o:
        return QStringLiteral("{{gpt4o");
    case GptKind::ask:
        return QStringLiteral("{{askGpt");
    default:
        return {};
    }
}

// Puts the answer in the place of the marker and keeps the text around it. With the key "{{gpt3",
// the text "A {{gpt3 x}} B" and the answer "C", the result is "A C B". A text without the key is
// replaced by the answer as a whole.
QString ChatGptManager::ReplaceInChatText(const QString& buttonKey, const QString& firstText,
                                          const QString& gptResponse)
{
    const qsizetype at = firstText.indexOf(buttonKey);
    if (at < 0)
        return gptResponse;
    QString result = firstText.left(at) + gptResponse;
    // Searched in the original text and from the key onward, so braces in the answer or before the
    // marker are not taken for its end. If the marker is never closed, the text after the key is
    // dropped.
    const qsizetype close = firstText.indexOf(QStringLiteral("}}"), at);
    if (close >= 0)
        result += firstText.mid(close + 2);
    return result;
}

QByteArray ChatGptManager::requestBody(const QString& model, const QString& system, const QString& user)
{
    Json body;
    body["model"] = model.toStdString();
    // Each inner list holds pairs that begin with a string, which the JSON library turns into an
    // object; the result is an array of two objects, system first and user second.
    body["messages"] = Json::array({
        Json{{"role", "system"}, {"content", system.toStdString()}},
        Json{{"role", "user"}, {"content", user.toStdString()}},
    });
    return QByteArray::fromStdString(body.dump());
}

// Takes the text at choices[0].message.content; any other shape, such as an error object or an
// empty choices array, counts as no answer. An empty string there is still an answer.
std::optional<QString> ChatGptManager::answerOf(const QByteArray& reply)
{
    const Json data = parseOutsideJson<Json>(reply.toStdString());
    if (data.is_discarded() || !data.is_object())
        return std::nullopt;
    const auto choices = data.find("choices");
    if (choices == data.end() || !choices->is_array() || choices->empty())
        return std::nullopt;
    const Json& first = choices->front();
    // The order of these tests matters: reading a missing key from a const object is undefined,
    // and value() below throws on anything but an object.
    if (!first.is_object() || !first.contains("message") || !first["message"].is_object())
        return std::nullopt;
    // value() returns a copy, which the reference keeps alive to the end of the method. Missing
    // content becomes null and is turned away by the string test.
    const Json& content = first["message"].value("content", Json());
    if (!content.is_string())
        return std::nullopt;
    return QString::fromStdString(content.get<std::string>());
}

QString ChatGptManager::GetDefaultMessageVariables() const
{
    // Without the templates link the placeholders go out unfilled.
    const QString preamble = QString::fromUtf8(kPreamble);
    return m_links.templates ? m_links.templates(preamble) : preamble;
}

// Not a plain getter: with a mode given it also pays the price back, and does so again at each
// call. It must therefore run once per failed request. Callers pass an empty mode when only the
// text is wanted.
QString ChatGptManager::GetFailedMessage(const QString& mod)
{
    // The price of the request's mode, unless that mode is one whose changes the bars ignore.
    if (!mod.isEmpty() && m_links.refund && !(m_links.isCoinMode && m_links.isCoinMode(mod)))
        m_links.refund(mod);
    const QString& address = m_service.supportAddress;
    if (m_language.IsTurkish())
        return QStringLiteral(
                   "Sistemsel ve geçici birtakım sorunlardan dolayı işlemini yerine getiremedim, üzgünüm. "
                   "Harcadığın altın ya da elmas, tekrar deneyebilmen için iade edildi. Sorun tekrar "
                   "ederse ") +
               address + QStringLiteral(" adresinden bana ulaşabilirsin.\r\n");
    return QStringLiteral(
               "Due to some temporary and system-related issues, I was unable to complete your request. "
               "I’m sorry for the inconvenience. Any gold or gems you spent have been refunded so you "
               "can try again. If the issue persists, please feel free to contact me at ") +
           address + QStringLiteral(".");
}

bool ChatGptManager::isPending(const RenderedText::Text& entry) const
{
    // An entry that has been destroyed locks to null and so matches nothing; such leftovers are
    // removed when the next request ends.
    return std::any_of(
        m_pending.begin(), m_pending.end(),
        [&entry](const std::weak_ptr<RenderedText::Text>& held) { return held.lock().get() == &entry; });
}

void ChatGptManager::RequestGpt(const QString& messageRaw, FortuneType fortuneType, Sent sent)
{
    // Any type other than ruya is handled as a heart-to-heart reading.
    const bool dream = fortuneType == FortuneType::ruya;
    const QString mod = dream ? QStringLiteral("online ruya gpt") : QStringLiteral("online dertles gpt");
    // Two modes are at work here: the fixed one above names the new inbox entry, while the request
    // carries the current mode, which is the one refunded on failure.
    const RenderedText::Entry entry = m_links.addInboxEntry ? m_links.addInboxEntry(mod) : nullptr;
    // Being uncounted, the request neither needs nor uses up m_maxButtonRequest. It may already
    // have failed and removed its entry by the time start returns, which is why isPending is asked
    // below.
    start({.kind = dream ? GptKind::dream : GptKind::heartToHeart,
           .messageRaw = messageRaw,
           .mod = m_links.currentMod ? m_links.currentMod() : QString(),
           .counted = false,
           .entry = entry,
           .retryKind = QStringLiteral("ChatGPTRequest"),
           .fortuneType = fortuneType,
           .sent = std::move(sent)});
    // The list and the chat's strip show the new reading while it is being written; one that failed at once
    // has told them already.
    if (entry && isPending(*entry) && m_links.inboxChanged)
        m_links.inboxChanged();
}

void ChatGptManager::RequestGptButton3(const QString& messageRaw, RenderedText::Entry addedInboxText)
{
    // The answer overwrites the text of the entry passed in. The retry kind makes a failed request
    // storable in that entry, from where ReissueInbox can send it again.
    start({.kind = GptKind::button3,
           .messageRaw = messageRaw,
           .mod = m_links.currentMod ? m_links.currentMod() : QString(),
           .entry = std::move(addedInboxText),
           .retryKind = retryKindOf(GptKind::button3)});
}

void ChatGptManager::RequestGptButton4(const QString& messageRaw, RenderedText::Entry addedInboxText)
{
    start({.kind = GptKind::button4,
           .messageRaw = messageRaw,
           .mod = m_links.currentMod ? m_links.currentMod() : QString(),
           .entry = std::move(addedInboxText),
           .retryKind = retryKindOf(GptKind::button4)});
}

void ChatGptManager::RequestGptButton4o(const QString& messageRaw, RenderedText::Entry addedInboxText)
{
    start({.kind = GptKind::button4o,
           .messageRaw = messageRaw,
           .mod = m_links.currentMod ? m_links.currentMod() : QString(),
           .entry = std::move(addedInboxText),
           .retryKind = retryKindOf(GptKind::button4o)});
}

void ChatGptManager::RequestAskGptInbox(const QString& messageRaw, RenderedText::Entry addedInboxText)
{
    // No retry kind is given, so a failure leaves just the apology in the entry, with its show
    // time unchanged and nothing kept for another attempt.
    start({.kind = GptKind::ask,
           .messageRaw = messageRaw,
           .mod = m_links.currentMod ? m_links.currentMod() : QString(),
           .entry = std::move(addedInboxText)});
}

void ChatGptManager::RequestInText(GptKind kind, const QString& messageRaw, ShowAnswer show)
{
    // There is no entry, so the result reaches the caller through show alone. messageRaw serves
    // twice: it is sent to the service, and it is the text in which the marker is replaced by the
    // answer.
    start({.kind = kind,
           .messageRaw = messageRaw,
           .mod = m_links.currentMod ? m_links.currentMod() : QString(),
           .show = std::move(show)});
}

void ChatGptManager::RequestGptButton3InChat(const QString& messageRaw, ShowAnswer show)
{
    RequestInText(GptKind::button3, messageRaw, std::move(show));
}

void ChatGptManager::RequestGptButton4InChat(const QString& messageRaw, ShowAnswer show)
{
    RequestInText(GptKind::button4, messageRaw, std::move(show));
}

void ChatGptManager::RequestGptButton4oInChat(const QString& messageRaw, ShowAnswer show)
{
    RequestInText(GptKind::button4o, messageRaw, std::move(show));
}

void ChatGptManager::RequestAskGpt(const QString& messageRaw, ShowAnswer show)
{
    RequestInText(GptKind::ask, messageRaw, std::move(show));
}

void ChatGptManager::RequestOlumlama(GptKind kind, const QString& messageRaw, SharedChat sohbet,
                                     ShowAnswer show)
{
    // Wraps the caller's callback, so the shared chat receives whatever text comes out, an apology
    // as well as an answer.
    RequestInText(kind, messageRaw,
                  [sohbet = std::move(sohbet), show = std::move(show)](const QString& text) {
                      // front() on an empty list is undefined, hence the test. The chat is updated
                      // before show runs, so a callback that reads the chat finds the new text.
                      if (sohbet && !sohbet->aciklamalar.empty())
                          sohbet->aciklamalar.front() = text;
                      if (show)
                          show(text);
                  });
}

void ChatGptManager::RequestGptButton3Olumlama(const QString& messageRaw, SharedChat sohbet, ShowAnswer show)
{
    RequestOlumlama(GptKind::button3, messageRaw, std::move(sohbet), std::move(show));
}

void ChatGptManager::RequestGptButton4Olumlama(const QString& messageRaw, SharedChat sohbet, ShowAnswer show)
{
    RequestOlumlama(GptKind::button4, messageRaw, std::move(sohbet), std::move(show));
}

void ChatGptManager::RequestGptButton4oOlumlama(const QString& messageRaw, SharedChat sohbet, ShowAnswer show)
{
    RequestOlumlama(GptKind::button4o, messageRaw, std::move(sohbet), std::move(show));
}

bool ChatGptManager::RequestInChat(const QString& marker, const QString& messageRaw, ShowAnswer show)
{
    using Entry = void (ChatGptManager::*)(const QString&, ShowAnswer);
    // By marker, in the order of `Marker`.
    static constexpr Entry kEntries[] = {
        &ChatGptManager::RequestGptButton4oInChat, &ChatGptManager::RequestGptButton4InChat,
        &ChatGptManager::RequestGptButton3InChat, &ChatGptManager::RequestAskGpt};
    // The marker has to match a table entry exactly; a sentence that merely contains one is
    // refused. On false nothing was started and show will not be called.
    const std::optional<Marker> found = markerNamed(marker);
    if (!found)
        return false;
    (this->*kEntries[int(*found)])(messageRaw, std::move(show));
    return true;
}

bool ChatGptManager::RequestInbox(const QString& marker, const QString& messageRaw, RenderedText::Entry entry)
{
    using Entry = void (ChatGptManager::*)(const QString&, RenderedText::Entry);
    // Indexed by Marker like the table in RequestInChat, so a new marker needs its place in both.
    static constexpr Entry kEntries[] = {
        &ChatGptManager::RequestGptButton4o, &ChatGptManager::RequestGptButton4,
        &ChatGptManager::RequestGptButton3, &ChatGptManager::RequestAskGptInbox};
    const std::optional<Marker> found = markerNamed(marker);
    if (!found)
        return false;
    (this->*kEntries[int(*found)])(messageRaw, std::move(entry));
    return true;
}

bool ChatGptManager::RequestOlumlama(const QString& messageRaw, SharedChat sohbet, ShowAnswer show)
{
    using Entry = void (ChatGptManager::*)(const QString&, SharedChat, ShowAnswer);
    // An affirmation has no ask-the-AI form.
    static constexpr Entry kEntries[] = {&ChatGptManager::RequestGptButton4oOlumlama,
                                         &ChatGptManager::RequestGptButton4Olumlama,
                                         &ChatGptManager::RequestGptButton3Olumlama, nullptr};
    // Here the marker is looked for inside the text itself, as the caller passes none. A text
    // without one, or with the ask marker, whose slot is null, returns false and starts nothing.
    const std::optional<Marker> found = markerIn(messageRaw);
    if (!found || !kEntries[int(*found)])
        return false;
    (this->*kEntries[int(*found)])(messageRaw, std::move(sohbet), std::move(show));
    return true;
}

// Rebuilds a request from what finish stored in the entry and sends it once more. The kind comes
// from gptRequestType; for "ChatGPTRequest", shared by two kinds, gptFortuneType decides, so ruya
// gives a dream and anything else a heart-to-heart reading.
void ChatGptManager::ReissueInbox(RenderedText::Entry entry)
{
    if (!entry)
        return;
    const QString kind = entry->gptRequestType;
    GptKind gptKind = GptKind::button3;
    if (kind == QLatin1String("ChatGPTRequest"))
        gptKind = entry->gptFortuneType == FortuneType::ruya ? GptKind::dream : GptKind::heartToHeart;
    else if (kind == QLatin1String("ChatGPTButtonRequest4"))
        gptKind = GptKind::button4;
    else if (kind == QLatin1String("ChatGPTButtonRequest4o"))
        gptKind = GptKind::button4o;
    // button3 is also the starting value, so it may mean that no name matched. Only the exact name
    // confirms it; otherwise the stored data is cleared and the entry is left with its present
    // text.
    if (gptKind == GptKind::button3 && kind != QLatin1String("ChatGPTButtonRequest3")) {
        entry->gptMessage.clear();
        entry->gptRequestType.clear();
        return;
    }
    // With refunds off, finish passes an empty mode to GetFailedMessage, so another failure brings
    // the apology without a second refund. The stored kind travels along, so that failure can be
    // stored again under the same name.
    Request request{.kind = gptKind,
                    .messageRaw = entry->gptMessage,
                    .counted = false,
                    .refunds = false,
                    .holdsEntry = false,
                    .entry = entry,
                    .retryKind = kind,
                    .fortuneType =
                        gptKind == GptKind::heartToHeart ? FortuneType::dertles : FortuneType::ruya};
    // Without a configuration nothing is sent: the entry stays ready with its apology and keeps what it needs
    // to be sent again. Once sent, the request's own failure stores that anew.
    if (m_service.address.isEmpty() || !m_links.readConfiguration)
        return;
    m_links.readConfiguration(this, [this, request](const std::optional<QString>& raw) {
        const auto record =
            raw && *raw != QLatin1String("Null") ? ChatGPTOnlineVariables::fromJson(*raw) : std::nullopt;
        // Returning here leaves the stored message and kind untouched, so the entry can be tried
        // again later.
        if (!record) {
            qWarning().noquote() << "failed: the AI configuration could not be read";
            return;
        }
        // Cleared only now that the request is really going out. The request has its own copy of
        // the message, from which finish refills these fields if the service fails.
        request.entry->gptMessage.clear();
        request.entry->gptRequestType.clear();
        send(request, *record);
    });
}

void ChatGptManager::AskGptWithID(RenderedText::Entry entry)
{
    if (!entry)
        return;
    entry->uIInformation.showTimeStamp = m_clock.now().toSecsSinceEpoch();
    // Lowered before sending, so that a later CheckGPTRequest does not send the same entry a
    // second time.
    entry->askGptAgain = false;
    // The entry is moved away here, so this has to stay the last step.
    ReissueInbox(std::move(entry));
}

// Sends again the entries flagged with askGptAgain. The list is announced once after the loop,
// because AskGptWithID changes show times without telling anyone; answers announce themselves in
// finish.
void ChatGptManager::CheckGPTRequest(PlayerData& record)
{
    const RenderedText* inbox = findInbox(record);
    if (!inbox)
        return;
    // A copy: an answer that comes at once may change the list.
    const std::vector<RenderedText::Entry> entries = inbox->renderedTexts;
    bool flagged = false;
    for (const RenderedText::Entry& entry : entries) {
        if (entry && entry->askGptAgain) {
            AskGptWithID(entry);
            flagged = true;
        }
    }
    if (flagged && m_links.inboxChanged)
        m_links.inboxChanged();
}

void ChatGptManager::start(Request request)
{
    // Nothing as a value means that the outcome is still open; finish later reports true or false
    // through the same link.
    if (isSavedReading(request) && m_links.savedReadingAnswered)
        m_links.savedReadingAnswered(std::nullopt);
    if (request.counted) {
        // With a counter of 1, one counted request passes and lowers it to 0, and the next ends
        // here as a failure without any network use. The count drops before the configuration is
        // read, so a request that then cannot be sent has used its turn too.
        if (m_maxButtonRequest <= 0) {
            finish(request, std::nullopt);
            return;
        }
        --m_maxButtonRequest;
        qDebug() << "GPT request initiliazing...";
    }
    // Without a service nothing is read or sent: the request fails at once, as honestly as a lost reply.
    if (m_service.address.isEmpty() || !m_links.readConfiguration) {
        failBeforeSending(request);
        return;
    }
    // Added before the configuration is read: if that answers at once and fails, the entry is
    // taken out again inside the call. Added afterwards, it would stay listed as pending.
    if (request.entry && request.holdsEntry)
        m_pending.push_back(request.entry);
    // The request is captured by copy, because the answer may come after start has returned. The
    // copy also keeps the entry alive, which the weak pointers in m_pending do not.
    m_links.readConfiguration(this, [this, request](const std::optional<QString>& raw) {
        const auto record =
            raw && *raw != QLatin1String("Null") ? ChatGPTOnlineVariables::fromJson(*raw) : std::nullopt;
        if (!record) {
            failBeforeSending(request);
            return;
        }
        // The server hands out no token when it has no AI service to pass requests on to.
        if (record->apiKey.isEmpty()) {
            qInfo() << "No AI service: the server gave no token for it";
            failBeforeSending(request);
            return;
        }
        send(request, *record);
    });
}

// Ends a request that never reached the service. Without a sent callback it is an ordinary failure
// with an apology. With one, the request is undone instead: price returned, entry taken out of the
// inbox, and the caller told false.
void ChatGptManager::failBeforeSending(const Request& request)
{
    if (!request.sent) {
        finish(request, std::nullopt);
        return;
    }
    // Takes out this request's entry and, in passing, those that no longer exist.
    std::erase_if(m_pending, [&request](const std::weak_ptr<RenderedText::Text>& held) {
        const auto entry = held.lock();
        return !entry || entry == request.entry;
    });
    if (request.refunds && !request.mod.isEmpty() && m_links.refund)
        m_links.refund(request.mod);
    if (request.entry && m_links.removeInboxEntry)
        m_links.removeInboxEntry(request.entry);
    // Announced after the removal, so that whoever redraws the list no longer finds the entry; the
    // caller hears last, when everything is settled.
    if (m_links.inboxChanged)
        m_links.inboxChanged();
    request.sent(false);
}

void ChatGptManager::send(Request request, const ChatGPTOnlineVariables& record)
{
    if (request.kind != GptKind::dream && request.kind != GptKind::heartToHeart)
        qDebug() << "GPT HTTP request start";
    const QString user = GetDefaultMessageVariables() + request.messageRaw;
    const QString system = systemPrompt(request.kind, record, m_language.IsTurkish());
    HttpRequest http;
    http.method = "POST";
    QString address = m_service.address;
    // Strips all trailing slashes, so an address ending in "//" still gets exactly one before
    // "v1".
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    http.url = QUrl(address + QStringLiteral("/v1/chat/completions"));
    const QString& key = record.apiKey;
    http.headers = {{"Content-Type", "application/json"}};
    // With an empty token the header is left out rather than sent as a bare "Bearer ".
    if (!key.isEmpty())
        http.headers.append({"Authorization", "Bearer " + key.toUtf8()});
    http.body = requestBody(modelOf(request.kind, record), system, user);
    http.timeoutSeconds = m_service.timeoutSeconds;
    // True means that the request is on its way, not that an answer will come. It is reported
    // before the HTTP call, so it also precedes an answer that arrives at once.
    if (request.sent)
        request.sent(true);
    // A status of 0 or less counts as no reply. Otherwise the body decides and not the status: an
    // error reply without choices fails in answerOf.
    m_http.send(http, this, [this, request](const HttpResponse& response) {
        // The reply may carry the user's details back: only its size and outcome are logged.
        const auto answer = response.status > 0 ? answerOf(response.body) : std::nullopt;
        qDebug().noquote() << "GPT response:" << response.status << response.body.size() << "bytes"
                           << (answer ? "with an answer" : "without an answer");
        finish(request, answer);
    });
}

// Delivers either result, a missing answer meaning failure. The entry leaves m_pending first, so
// code called from here already sees the request as done.
void ChatGptManager::finish(const Request& request, const std::optional<QString>& answer)
{
    std::erase_if(m_pending, [&request](const std::weak_ptr<RenderedText::Text>& held) {
        const auto entry = held.lock();
        return !entry || entry == request.entry;
    });
    if (request.show) {
        if (answer)
            // The answer is outside text: it may look like our tags or markers but never acts as them.
            request.show(ReplaceInChatText(keyOf(request.kind), request.messageRaw, asPlainAnswer(*answer)));
        else
            request.show(GetFailedMessage(request.refunds ? request.mod : QString()));
        // A request with a show callback ends here, so its result is not written to an entry as
        // well.
        return;
    }
    if (!request.entry)
        return;
    // Called before the entry's text changes; the new text is announced by inboxChanged at the
    // end.
    if (isSavedReading(request) && m_links.savedReadingAnswered)
        m_links.savedReadingAnswered(answer.has_value());
    RenderedText::Text& entry = *request.entry;
    if (answer) {
        // Kept in the inbox, it is drawn through the same pipeline as authored texts: it must not act there.
        entry.text = asPlainAnswer(*answer);
    } else {
        entry.text = GetFailedMessage(request.refunds ? request.mod : QString());
        if (!request.retryKind.isEmpty()) {
            // Ready at once: the apology says what happened, rather than a countdown to a reading that
            // will not come. Staff may still have it sent again.
            entry.uIInformation.showTimeStamp = m_clock.now().toSecsSinceEpoch();
            // The message is kept without the preamble. send adds that anew, so a later attempt
            // has its placeholders filled for the day on which it is sent.
            entry.gptMessage = request.messageRaw;
            entry.gptRequestType = request.retryKind;
            // Only this name stands for two kinds, so only here is the fortune type needed to tell
            // them apart later.
            if (request.retryKind == QLatin1String("ChatGPTRequest"))
                entry.gptFortuneType = request.fortuneType;
        }
    }
    if (m_links.inboxChanged)
        m_links.inboxChanged();
}

} // namespace lurova
