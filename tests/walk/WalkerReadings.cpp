// The walker's tarot spreads, the roads she follows on to modes she has not met, the pictures she sends to
// the photo readings and the connection that fails her, the readings she gives up before sending, her inbox,
// and the sky over her.
#include "walk/Walker.h"

#include "app/ChatWiring.h"
#include "app/HomeWiring.h"
#include "app/InboxWiring.h"
#include "app/PresentationWiring.h"
#include "app/ReadingWiring.h"
#include "app/StateWiring.h"
#include "chat/ChatManager.h"
#include "chat/SpecialFunctions.h"
#include "content/Content.h"
#include "core/CurrentPlayerData.h"
#include "home/welcome/WelcomeScreen.h"
#include "inbox/list/InboxManager.h"
#include "presentation/ChatScreen.h"
#include "presentation/PanelShowWholeTextManager.h"
#include "readings/online/OnlineFalPanel.h"
#include "readings/photo/GalleryPicker.h"
#include "readings/tarot/TarotPanelManager.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QQueue>

#include <algorithm>
#include <array>
#include <limits>

namespace lurova::test {
namespace {

// A spread whose last card is laid is read out in under ten seconds; she watches no longer than this.
constexpr int kLongestWatch = 200;
// A reading whose photos get no answer hands back its own word some ten seconds after they went out.
constexpr int kLongestSlowWait = 130;
// How late a crawling connection answers: later than a photo reading waits for its labels.
constexpr double kCrawl = 12;
// How long she waits for the deck to be laid out once the chat asks for a card, in frames of the walk.
constexpr int kLongestDeal = 50;
// The frame between two moves of the finger.
constexpr double kFingerFrame = 0.05;

const QString kMod = QStringLiteral("mod");
// Answers given in one mode after which she no longer goes back to it for what its roads may lead to.
constexpr int kEnoughTries = 80;
// What a reading's mode becomes when its quota for the day is used up.
const QString kUsedUp = QStringLiteral("bugungeldi");

// The reading that a photo chat's mode asks for: the classifier's name, or nothing for a reading that goes
// to a reader rather than to the classifier.
QByteArray readingOf(const QString& mode)
{
    if (mode.startsWith(QStringLiteral("kahve falı")))
        return "kahve";
    if (mode.startsWith(QStringLiteral("yüz falı")))
        return "yuz";
    if (mode.startsWith(QStringLiteral("el falı")))
        return "el";
    return {};
}

bool isMode(const Sohbet::GerekenDegisken& condition)
{
    return condition.degiskenAdi == kMod && condition.kontrol == Sohbet::GerekenDegisken::Kontrol::esit;
}

// The modes that a chat, and the chats its answers lead to by name, hand over to.
void collectRoads(const Sohbet& chat, QSet<QString>& to, QSet<const Sohbet*>& seen)
{
    if (seen.contains(&chat))
        return;
    seen.insert(&chat);
    for (const QString& mode : {chat.sohbetBitimModu, chat.sayacModu})
        if (!mode.isEmpty())
            to.insert(mode);
    for (const CevapSohbet& answer : chat.cevaplar) {
        for (const auto& setting : answer.ayarlananDegiskenler)
            if (setting.degiskenAdi == kMod && !setting.degiskenDegeri.isEmpty())
                to.insert(setting.degiskenDegeri);
        if (answer.sonrakiSohbetHavuzu)
            collectRoads(*answer.sonrakiSohbetHavuzu, to, seen);
    }
}

} // namespace

void Walker::learnRoads(const content::Content& authored)
{
    for (const auto& authoredChat : authored.chats()) {
        const Sohbet& chat = authoredChat->chat;
        QSet<QString> to;
        QSet<const Sohbet*> seen;
        collectRoads(chat, to, seen);
        m_chatRoads[chat.GetSohbetId()].unite(to);
        for (const auto& condition : chat.gerekliDegiskenler) {
            if (!isMode(condition))
                continue;
            m_roads[condition.degiskenDegeri].unite(to);
            // The tarot menu's answers are given their card modes as the menu is shown.
            if (chat.ozelFonksiyon == SpecialFunctions::tarotMenuButonDegiskenleriAyarla)
                m_tarotMenus.insert(condition.degiskenDegeri);
        }
    }
    learnHiddenRoads();
}

std::vector<QObject*> Walker::onTheShortestRoad(const std::vector<QObject*>& answers)
{
    ChatManager& chat = *tree().chat->manager();
    const SharedChat shown = chat.flow().sohbet;
    std::vector<QObject*> nearestAnswers;
    if (!shown)
        return nearestAnswers;
    const QHash<QString, int> distance = distancesToNewModes();
    int nearest = std::numeric_limits<int>::max();
    for (const quint64 id : chat.column()->answerIds()) {
        const BubbleColumn::Bubble* bubble = chat.column()->find(id);
        if (!bubble || std::find(answers.begin(), answers.end(), bubble->view) == answers.end() ||
            bubble->answer < 1 || bubble->answer > static_cast<int>(shown->cevaplar.size()))
            continue;
        const int length = roadLength(shown->cevaplar[static_cast<size_t>(bubble->answer - 1)], distance);
        if (length >= 0 && length <= nearest) {
            if (length < nearest)
                nearestAnswers.clear();
            nearest = length;
            nearestAnswers.push_back(bubble->view);
        }
    }
    return nearestAnswers;
}

int Walker::roadLength(const OnlineCevapSohbetData& answer, const QHash<QString, int>& distance) const
{
    for (const auto& setting : answer.ayarlananDegiskenler)
        if (setting.degiskenAdi == kMod)
            return distance.value(setting.degiskenDegeri, -1);
    if (answer.sonrakiSohbetID.isEmpty())
        return -1;
    int nearest = -1;
    for (const QString& mode : m_chatRoads.value(answer.sonrakiSohbetID))
        if (const int length = distance.value(mode, -1); length >= 0 && (nearest < 0 || length + 1 < nearest))
            nearest = length + 1;
    return nearest;
}

bool Walker::busyBeforeAnswering()
{
    return playTarotSpread() || waitForTheSlowReading();
}

bool Walker::waitForTheSlowReading()
{
    if (!m_slow)
        return false;
    // She waits on the photo chat for her reading; once the chat has gone on, the connection is back.
    const QString mode = tree().state->playerData()->Mod();
    if (readingOf(mode).isEmpty() || !mode.contains(QStringLiteral("fotoğraf"))) {
        http.latency = 0;
        m_slow = false;
        m_slowWait = 0;
        return false;
    }
    return ++m_slowWait < kLongestSlowWait;
}

QHash<QString, int> Walker::distancesToNewModes()
{
    // The card modes that the tarot menu draws from are known once the engine holds its settings.
    if (!m_tarotMenus.isEmpty()) {
        const SpecialFunctions::TarotModes& tarot = tree().chat->manager()->specialFunctions().tarot;
        for (const auto* cards :
             {&tarot.tarotGecmisModlari, &tarot.tarotSimdiModlari, &tarot.tarotGelecekModlari,
              &tarot.tarotGununKartiModlari, &tarot.tarotAskKartiModlari, &tarot.tarotDilekKartiModlari})
            for (const auto& card : *cards)
                for (const QString& menu : std::as_const(m_tarotMenus))
                    m_roads[menu].insert(card.mod);
        m_tarotMenus.clear();
    }
    // A reading whose quota for the day she has used up leads nowhere new until tomorrow, and a mode she has
    // answered in many times over without its roads giving anything new is not worth going back to.
    const QString mode = tree().state->playerData()->Mod();
    if (mode.endsWith(kUsedUp) && mode.size() > kUsedUp.size())
        m_usedUpOn.insert(mode.chopped(kUsedUp.size()), m_day);
    ++m_answeredIn[mode];
    // Backwards from every mode not reached yet, one road at a time.
    QHash<QString, QSet<QString>> from;
    for (auto road = m_roads.cbegin(); road != m_roads.cend(); ++road)
        if (m_usedUpOn.value(road.key(), -1) != m_day && m_answeredIn.value(road.key()) < kEnoughTries)
            for (const QString& to : road.value())
                from[to].insert(road.key());
    QHash<QString, int> distance;
    QQueue<QString> next;
    for (const QString& mode : std::as_const(m_authoredModes))
        if (!mode.isEmpty() && !m_reachedModes.contains(mode)) {
            distance.insert(mode, 0);
            next.enqueue(mode);
        }
    while (!next.isEmpty()) {
        const QString mode = next.dequeue();
        for (const QString& before : from.value(mode))
            if (!distance.contains(before)) {
                distance.insert(before, distance.value(mode) + 1);
                next.enqueue(before);
            }
    }
    return distance;
}

bool Walker::playTarotSpread()
{
    TarotPanelManager& tarot = *tree().readings->tarot();
    if (!tarot.isOpen()) {
        m_tarotRolled = false;
        // The chat asks her to pick a card: she waits a moment for the deck to be laid out under it.
        if (tarot.claims(tree().state->playerData()->Mod()) && m_tarotWatched < kLongestDeal) {
            ++m_tarotWatched;
            return true;
        }
        m_tarotWatched = 0;
        return false;
    }
    if (!m_tarotRolled)
        m_tarotWatched = 0;
    // Most users who open the spread lay its cards; now and then one thinks better of it.
    if (!m_tarotRolled) {
        m_tarotRolled = true;
        m_tarotPlays = std::uniform_int_distribution<int>(0, 9)(m_random) > 0;
    }
    if (!m_tarotPlays)
        return false;
    const auto& areas = tarot.cardMoveAreas();
    std::vector<int> free;
    for (size_t area = 0; area < areas.size(); ++area)
        if (!areas[area].isUsed)
            free.push_back(static_cast<int>(area));
    // A spread that closes on its own without its cards is not hers to play.
    if (tarot.isDestroyed() && !free.empty())
        return false;
    // A card on its way into its slot, the persona speaking, or the whole spread being read: she watches.
    if (free.empty() || tarot.pulling() || !tarot.inputEnabled() ||
        tree().chat->manager()->isCreatingBubbles())
        return ++m_tarotWatched < kLongestWatch;
    m_tarotWatched = 0;
    std::vector<int> shown;
    const QVariantList cards = tarot.cardsForView();
    for (int card = 0; card < tarot.cardCount(); ++card)
        if (cards[card].toMap().value(QStringLiteral("shown")).toBool())
            shown.push_back(card);
    if (shown.empty())
        return false;
    // Which card of the fan she takes does not decide what she reads: the panel's model shows that each slot
    // turns the card drawn for it when the menu offered the spread. She makes her choice there, and here
    // takes any card she can see.
    const int card = shown[std::uniform_int_distribution<size_t>(0, shown.size() - 1)(m_random)];
    const QPointF slot =
        areas[free[std::uniform_int_distribution<size_t>(0, free.size() - 1)(m_random)]].position;
    // She presses the card, pulls it up out of the fan and carries it to the slot.
    const QPointF at = tarot.cardPosition(card);
    tarot.dragStarted(at.x(), at.y());
    for (int lift = 1; lift <= 3; ++lift) {
        step(kFingerFrame);
        tarot.dragMoved(at.x(), at.y() - 20 * lift);
    }
    const QPointF lifted(at.x(), at.y() - 60);
    for (int stride = 1; stride <= 5; ++stride) {
        step(kFingerFrame);
        const QPointF to = lifted + (slot - lifted) * (stride / 5.0);
        tarot.dragMoved(to.x(), to.y());
    }
    tarot.dragEnded(slot.x(), slot.y());
    note(QStringLiteral("        (lays a card)"));
    m_idle = 0;
    return true;
}

bool Walker::giveUpReading()
{
    OnlineFalPanel& reader = *tree().readings->online();
    if (!reader.isOpen() || m_sentToReader)
        return false;
    // Now and then she thinks better of it, more often when she has never done so and has sent one before.
    const bool neverGaveUp = !m_reachedModes.contains(reader.mod + QStringLiteral(" vazgeç"));
    const bool neverSent = !m_reachedModes.contains(reader.mod + QStringLiteral(" kapat"));
    const int odds = neverGaveUp ? (neverSent ? 50 : 75) : 15;
    if (std::uniform_int_distribution<int>(0, 99)(m_random) >= odds)
        return false;
    note(QStringLiteral("        (closes the reader's panel unsent)"));
    reader.Leave();
    return true;
}

namespace {

// What the photo readings' classifiers can name besides their subject, the mode each reading then goes to,
// and the labels of the photos that make that reading. An empty label is a cup with grounds, which every
// classifier takes for its subject.
struct Outcome {
    const char* function;
    const char* mode;
    std::array<const char*, 3> labels;
};

constexpr Outcome kOutcomes[] = {
    {"kahve", "kahve falı fincan değerlendirme", {"", "", ""}},
    {"kahve", "kahve falı fincan değerlendirme", {"TrKahveTabak", "TrKahveTabak", ""}},
    {"kahve", "kahve falı fincan değerlendirme emin değil", {"", "Diğer", "Diğer"}},
    {"kahve", "kahve falı boş fincan değerlendirme", {"BoşTrKahveFincan", "BoşTrKahveFincan", "Diğer"}},
    {"kahve",
     "kahve falı boş tabak değerlendirme",
     {"BoşTrKahveTabak", "BoşTrKahveTabak", "BoşTrKahveTabak"}},
    {"kahve", "kahve falı ayak değerlendirme", {"Ayak", "Ayak", "El"}},
    {"kahve", "kahve falı el değerlendirme", {"El", "El", "El"}},
    {"kahve", "kahve falı yüz değerlendirme", {"Yüz", "Yüz", "Ayak"}},
    {"kahve", "kahve falı diğer değerlendirme", {"DiğerFincan", "DiğerFincan", "Diğer"}},
    {"kahve", "kahve falı diğer değerlendirme", {"Ayak", "El", "Yüz"}},
    {"yuz", "yüz falı insan değerlendirme", {""}},
    {"yuz", "yüz falı fincan değerlendirme", {"fincan"}},
    {"yuz", "yüz falı ayak değerlendirme", {"ayak"}},
    {"yuz", "yüz falı manzara değerlendirme", {"manzara"}},
    {"yuz", "yüz falı el değerlendirme", {"el"}},
    {"yuz", "yüz falı diğer değerlendirme", {"diger"}},
    {"yuz", "yüz falı ev içi değerlendirme", {"evici"}},
    {"yuz", "yüz falı kuş değerlendirme", {"kus"}},
    {"yuz", "yüz falı kedi değerlendirme", {"kedi"}},
    {"yuz", "yüz falı köpek değerlendirme", {"kopek"}},
    {"yuz", "yüz falı balık değerlendirme", {"balik"}},
    {"yuz", "yüz falı hayvan değerlendirme", {"hayvan"}},
    {"yuz", "yüz falı araba değerlendirme", {"araba"}},
    {"el", "el falı sağ el değerlendirme", {""}},
    {"el", "el falı sağ el değerlendirme", {"elustu"}},
    {"el", "el falı sol el değerlendirme", {"solel"}},
    {"el", "el falı yumruk değerlendirme", {"yumruk"}},
    {"el", "el falı hareket değerlendirme", {"hareket"}},
    {"el", "el falı el değil değerlendirme", {"eldegil"}},
};

// A photo is told apart from her pictures at this size, in colour; it is taken for one whose channels differ
// from its own by less than this on average, out of 255. The app's compression alone moves them by a few.
constexpr int kLook = 16;
constexpr double kLikeness = 12;

QImage look(const QImage& photo)
{
    return photo.isNull() ? QImage()
                          : photo.scaled(kLook, kLook, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
}

double difference(const QImage& one, const QImage& other)
{
    double sum = 0;
    for (int y = 0; y < kLook; ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(one.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(other.constScanLine(y));
        for (int x = 0; x < kLook; ++x)
            sum += std::abs(qRed(a[x]) - qRed(b[x])) + std::abs(qGreen(a[x]) - qGreen(b[x])) +
                   std::abs(qBlue(a[x]) - qBlue(b[x]));
    }
    return sum / (kLook * kLook * 3);
}

// A picture of something of its own: a ground, a body and a few marks in colours that the index and the seed
// choose, with its label written across it.
void drawSubject(const QString& path, int index, int seed, const QString& label)
{
    QImage image(240, 240, QImage::Format_RGB32);
    const int hue = (index * 67 + seed * 23) % 360;
    image.fill(QColor::fromHsv(hue, 70 + (index * 29) % 150, 235 - seed * 45));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromHsv((hue + 150) % 360, 200, 90 + (index * 37) % 140));
    painter.drawEllipse(QPoint(60 + (index * 41 + seed * 53) % 120, 60 + (index * 17 + seed * 71) % 120), 55,
                        40);
    painter.setBrush(QColor::fromHsv((hue + 260) % 360, 160, 200));
    for (int mark = 0; mark < 5; ++mark)
        painter.drawRect((mark * 47 + index * 13) % 200, (mark * 31 + seed * 59) % 200, 24, 12 + mark * 4);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 200, 240, 40), Qt::AlignCenter, label);
    painter.end();
    image.save(path);
}

} // namespace

void Walker::learnHiddenRoads()
{
    // The roads that code rather than an answer takes. A photo chat goes on to the mode of what its photos
    // show, or to its no-connection word.
    const QStringList modes = m_roads.keys();
    for (const QString& mode : modes) {
        const QByteArray reading = readingOf(mode);
        if (reading.isEmpty() || !mode.contains(QStringLiteral("fotoğraf")))
            continue;
        for (const Outcome& outcome : kOutcomes)
            if (reading == outcome.function)
                m_roads[mode].insert(QString::fromUtf8(outcome.mode));
        m_roads[mode] << QStringLiteral("internet yok")
                      << QStringLiteral("internet yok ") + QString::fromUtf8(reading);
    }
    // The reader's panel hands back its kind of reading, sent or given up.
    const std::pair<QString, QString> readers[] = {
        {QStringLiteral("online kahve falı fotoğraf seç"), QStringLiteral("online kahve")},
        {QStringLiteral("online kahve falı fotoğraf yükle"), QStringLiteral("online kahve")},
        {QStringLiteral("online dertles"), QStringLiteral("online dertles")},
        {QStringLiteral("online dertles gpt"), QStringLiteral("online dertles gpt")},
        {QStringLiteral("online ruya"), QStringLiteral("online ruya")},
        {QStringLiteral("online ruya gpt"), QStringLiteral("online ruya gpt")},
    };
    for (const auto& [mode, kind] : readers)
        m_roads[mode] << kind + QStringLiteral(" kapat") << kind + QStringLiteral(" vazgeç");
}

void Walker::drawSubjects()
{
    QSet<QPair<QByteArray, QString>> labels;
    for (const Outcome& outcome : kOutcomes)
        for (const char* label : outcome.labels)
            if (label && *label)
                labels.insert({outcome.function, QString::fromUtf8(label)});
    QList<QPair<QByteArray, QString>> ordered(labels.begin(), labels.end());
    std::sort(ordered.begin(), ordered.end());
    int index = 0;
    for (const auto& [function, label] : ordered) {
        // Three of each, for a cup reading that needs three alike.
        for (int seed = 0; seed < (function == "kahve" ? 3 : 1); ++seed) {
            const QString path = m_pictures.filePath(
                QStringLiteral("%1-%2-%3.png").arg(QString::fromUtf8(function)).arg(index).arg(seed));
            drawSubject(path, index, seed, label);
            m_subjects.append({function, label, path, look(QImage(path))});
        }
        ++index;
    }
}

QByteArray Walker::nameSubject(const server::ApiRequest& call, const server::ApiResponse& answer) const
{
    const QByteArray prefix = "/classification/v1/functions/";
    if (answer.status != 200 || !call.target.startsWith(prefix) || !call.target.endsWith("/invoke"))
        return answer.body;
    const QByteArray function = call.target.mid(prefix.size(), call.target.size() - prefix.size() - 7);
    const QImage seen = look(QImage::fromData(
        server::classification::ClassifierStandIn::dataPart(call.body, call.headers.value("content-type"))));
    if (seen.isNull())
        return answer.body;
    const Subject* nearest = nullptr;
    double closest = kLikeness;
    for (const Subject& subject : m_subjects)
        if (subject.function == function)
            if (const double apart = difference(seen, subject.look); apart < closest) {
                closest = apart;
                nearest = &subject;
            }
    if (!nearest)
        return answer.body;
    return QJsonDocument(
               QJsonObject{{"labelName", nearest->label}, {"labelId", nearest->label}, {"confidence", 1}})
        .toJson(QJsonDocument::Compact);
}

void Walker::pickPictures(GalleryPicker& gallery)
{
    const QByteArray reading = readingOf(tree().state->playerData()->Mod());
    const auto isFree = [&gallery](const QString& path) {
        const QUrl picture = QUrl::fromLocalFile(path);
        return !gallery.isHeld(picture) && gallery.selectionIndex(picture) < 0;
    };
    int held = 0;
    for (const QString& cup : std::as_const(m_cups))
        held += gallery.isHeld(QUrl::fromLocalFile(cup)) ? 1 : 0;
    for (const Subject& subject : std::as_const(m_subjects))
        held += gallery.isHeld(QUrl::fromLocalFile(subject.path)) ? 1 : 0;
    // A new reading: she knows what she photographs, and most often tries what she has not seen come of it.
    // Now and then her connection drops as she sends it.
    if (held == 0) {
        std::vector<const Outcome*> outcomes, unseen;
        for (const Outcome& outcome : kOutcomes)
            if (reading == outcome.function) {
                outcomes.push_back(&outcome);
                if (!m_reachedModes.contains(QString::fromUtf8(outcome.mode)))
                    unseen.push_back(&outcome);
            }
        if (!unseen.empty() && std::uniform_int_distribution<int>(0, 3)(m_random) > 0)
            outcomes = unseen;
        m_photoPlan.clear();
        if (!outcomes.empty())
            for (const char* label :
                 outcomes[std::uniform_int_distribution<size_t>(0, outcomes.size() - 1)(m_random)]->labels)
                m_photoPlan.append(QString::fromUtf8(label ? label : ""));
        // Her connection drops or crawls now and then, more often once the reading holds nothing new for her.
        const int odds = unseen.empty() ? 2 : 11;
        const bool trouble = !reading.isEmpty() && std::uniform_int_distribution<int>(0, odds)(m_random) == 0;
        const bool neverSlow =
            !m_reachedModes.contains(QStringLiteral("internet yok ") + QString::fromUtf8(reading));
        m_slow = trouble && (neverSlow || std::uniform_int_distribution<int>(0, 1)(m_random) > 0);
        m_offline = trouble && !m_slow;
        // A crawling connection answers too late for the reading, which gives up waiting on its own.
        http.latency = m_slow ? kCrawl : 0;
        if (m_offline)
            note(QStringLiteral("        (the connection drops)"));
        if (m_slow)
            note(QStringLiteral("        (the connection crawls)"));
    }
    int chosen = 0;
    for (; gallery.isOpen() && chosen < gallery.room(); ++chosen) {
        const QString wanted = held + chosen < m_photoPlan.size() ? m_photoPlan[held + chosen] : QString();
        QStringList free;
        if (wanted.isEmpty() || reading.isEmpty()) {
            for (const QString& cup : std::as_const(m_cups))
                if (isFree(cup))
                    free << cup;
        } else {
            for (const Subject& subject : std::as_const(m_subjects))
                if (subject.function == reading && subject.label == wanted && isFree(subject.path))
                    free << subject.path;
        }
        if (free.isEmpty())
            break;
        const QString path = free[std::uniform_int_distribution<qsizetype>(0, free.size() - 1)(m_random)];
        note(QStringLiteral("        (chooses a picture: %1)")
                 .arg(wanted.isEmpty() ? QStringLiteral("a cup") : wanted));
        gallery.choose(QUrl::fromLocalFile(path));
    }
    // With nothing left to choose she closes it.
    if (gallery.isOpen() && chosen > 0)
        gallery.confirm();
    else if (gallery.isOpen())
        gallery.cancel();
}

void Walker::knowTheSky()
{
    settings.set("position", "38.42,27.14");
    settings.set("weather.address", "https://weather.test");
    settings.set("weather.key", "0123456789abcdef0123456789abcdef");
    // The main kind of each sky and its temperature in kelvin.
    static const std::pair<const char*, double> skies[] = {
        {"Clear", 296}, {"Clouds", 288}, {"Rain", 284},  {"Drizzle", 286}, {"Thunderstorm", 291},
        {"Snow", 271},  {"Mist", 280},   {"Clear", 306}, {"Clouds", 274},
    };
    http.route("weather.test", [this](const HttpRequest&) {
        const auto& [main, kelvin] =
            skies[std::uniform_int_distribution<size_t>(0, std::size(skies) - 1)(m_random)];
        const QByteArray body =
            QStringLiteral(R"({"weather":[{"id":800,"main":"%1"}],"main":{"temp":%2,)"
                           R"("feels_like":%2,"temp_min":%2,"temp_max":%2,"pressure":1012,)"
                           R"("humidity":60},"wind":{"speed":3.1}})")
                .arg(QLatin1String(main))
                .arg(kelvin)
                .toUtf8();
        return HttpResponse{200, body, {}};
    });
}

bool Walker::askAboutReading(PanelShowWholeTextManager& focus)
{
    if (!focus.askGptShown())
        return false;
    const bool never = !m_reachedModes.contains(QStringLiteral("ask to gpt inbox response"));
    if (std::uniform_int_distribution<int>(0, never ? 1 : 5)(m_random) > 0)
        return false;
    note(QStringLiteral("        (asks about the reading)"));
    focus.GoToAskGPTPanel();
    return true;
}

bool Walker::readsHerInbox()
{
    const bool never = !m_reachedModes.contains(QStringLiteral("ask to gpt inbox response"));
    if (std::uniform_int_distribution<int>(0, never ? 2 : 9)(m_random) > 0)
        return false;
    // The inbox's tab, its rows bound as the page shows, and a reading that is ready.
    WelcomeScreen& home = *tree().home->welcome();
    InboxManager& inbox = *tree().inbox->list();
    home.setPage(1);
    inbox.setPageShown(false);
    inbox.setPageShown(true);
    run(1);
    std::vector<int> ready;
    for (int row = 0; row < inbox.rowCount(); ++row)
        if (inbox.data(inbox.index(row), InboxManager::ReadyRole).toBool())
            ready.push_back(row);
    const auto back = [&] {
        inbox.setPageShown(false);
        home.setPage(0);
        run(1);
        return false;
    };
    if (ready.empty())
        return back();
    inbox.tap(ready[std::uniform_int_distribution<size_t>(0, ready.size() - 1)(m_random)]);
    run(1);
    PanelShowWholeTextManager& focus = *tree().presentation->screen()->focus();
    if (!focus.isOpen())
        return back();
    if (!focus.askGptShown()) {
        focus.ClosePanel();
        return back();
    }
    note(QStringLiteral("        (reads a reading in her inbox and asks about it)"));
    focus.GoToAskGPTPanel();
    run(2);
    return true;
}

bool Walker::wantsGreeting()
{
    const bool unseen = !m_reachedModes.contains(QStringLiteral("havadurumu")) ||
                        !m_reachedModes.contains(QStringLiteral("özelgün"));
    return unseen && std::uniform_int_distribution<int>(0, 2)(m_random) > 0;
}

} // namespace lurova::test
