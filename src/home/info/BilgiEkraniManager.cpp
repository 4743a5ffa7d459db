/*
 * Chooses the home screen's page messages and keeps the state its indicators and charts show.
 * Messages are drawn from online lists through bags of unused indexes in the local player data, so
 * a text does not return until its bag is refilled; drawing fills the four message members, and a
 * second step publishes one of them as m_karsilamaMetni. The administrators' icons are switched
 * off first and set again by the database's answer. Chart shares from the astrology service go to
 * the three graphs and, as whole numbers, to the player's chat variables.
 */
#include "home/info/BilgiEkraniManager.h"

#include "core/CurrentPlayerData.h"
#include "core/DateTimeOperations.h"
#include "core/LocalizationManagerLurova.h"
#include "core/online/RealtimeDatabaseManager.h"
#include "home/texts/OnlineTextsManager.h"
#include "model/Inbox.h"
#include "platform/Clock.h"
#include "platform/Markup.h"
#include "platform/Random.h"
#include "templates/ChatVariables.h"

#include <QDebug>

#include <cmath>

namespace lurova {

namespace {

// One page of the home screen: its key, its online list, its bag of unshown indexes and its message.
struct Page {
    const char* key;
    const std::vector<QString>& texts;
    // A reference into the player's data: erasing an index here is what marks the text as used.
    std::vector<int>& bag;
    QString& message;
};

} // namespace

// The graphs start with two, three and four zeros, the same counts that applyAstrologyGraphs
// passes later.
BilgiEkraniManager::BilgiEkraniManager(CurrentPlayerData& player, const LocalizationManagerLurova& language,
                                       const ChatVariables& templates, const OnlineTextsManager& texts,
                                       RealtimeDatabaseManager& database, const Clock& clock, Random& random,
                                       FrameLoop& loop)
    : m_player(player), m_language(language), m_templates(templates), m_texts(texts), m_database(database),
      m_clock(clock), m_random(random), m_polarityGraph(loop, {0, 0}), m_modalityGraph(loop, {0, 0, 0}),
      m_elementGraph(loop, {0, 0, 0, 0})
{}

bool BilgiEkraniManager::CheckInboxNotificationState()
{
    const qint64 now = DateTimeOperations::DateTimeToUnixTimeStamp(m_clock.now());
    const RenderedText* inbox = findInbox(m_player.datas());
    bool lit = false;
    if (inbox) {
        for (const auto& entry : inbox->renderedTexts) {
            if (!entry)
                continue;
            const qint64 ready = entry->uIInformation.showTimeStamp;
            // An opened entry counts again once its time is reached: with now at 150, a
            // showTimeStamp of 100 lights the dot, while 200 or 0 does not. One such entry is
            // enough, so the search ends there.
            if (!entry->isOpened || (ready > 0 && ready <= now)) {
                lit = true;
                break;
            }
        }
    }
    setInboxNotification(lit);
    return lit;
}

void BilgiEkraniManager::KarsilamaMetniAyarla(bool justFirst)
{
    // The flag is read and cleared at once, so a language change is acted on by a single call.
    const bool languageChanged = m_player.GetChatVariableValue("isLanguageChanged") == "true";
    m_player.AddElementToChatVariableList("isLanguageChanged", "false");

    auto& local = m_player.localPlayerDatas();
    if (!local.karsilamaMetniData)
        local.karsilamaMetniData = LocalPlayerData::KarsilamaMetniData{};
    auto& bags = *local.karsilamaMetniData;

    if (m_texts.karsilamaTexts.empty()) {
        // QStringLiteral matters here: a plain string literal would convert to bool before
        // QString, and the call would pick the other overload and recurse.
        KarsilamaMetniAyarla(QStringLiteral("karsilama"));
        return;
    }
    const Page pages[] = {
        {"karsilama", m_texts.karsilamaTexts, bags.karsilama, karsilamaMesaji},
        {"duzenleme", m_texts.duzenlemeTexts, bags.duzenleme, duzenlemeMesaji},
        {"gelenKutusu", m_texts.gelenKutusuTexts, bags.gelenKutusu, gelenKutusuMesaji},
        {"falHaklari", m_texts.falHaklariTexts, bags.falHaklari, falHaklariMesaji},
    };
    bool greetingRestarted = false;
    for (std::size_t p = 0; p < std::size(pages); ++p) {
        const Page& page = pages[p];
        const int count = static_cast<int>(page.texts.size());
        // A later page whose list is empty keeps its message and those after it.
        if (count == 0)
            break;
        // One draw per pass. A rejected draw empties the bag and goes round again; the refilled
        // bag holds just indexes below count and the greeting restarts at most once, so the second
        // draw is accepted. With 3 texts and a bag of {4}, the bag is cleared, refilled with 0, 1,
        // 2 and drawn from again.
        for (;;) {
            if (page.bag.empty())
                for (int i = 0; i < count; ++i)
                    page.bag.push_back(i);
            // position counts within the bag, index within the texts: for a bag of {0, 2, 5},
            // position 1 gives text 2 and leaves {0, 5}.
            const int position = m_random.integer(0, static_cast<qint64>(page.bag.size()));
            const int index = page.bag[position];
            const bool restartGreeting = p == 0 && languageChanged && !greetingRestarted;
            if (index >= count || restartGreeting) {
                // The list shrank since the bag was filled, or the greeting speaks another language now.
                page.bag.clear();
                if (p == 0)
                    greetingRestarted = true;
                // After a restart the greeting alone is not enough: the other pages are prepared
                // too, and the greeting is shown at the end.
                justFirst = false;
                continue;
            }
            page.message = m_templates.OrtakButonlar(page.texts[index]);
            page.bag.erase(page.bag.begin() + position);
            break;
        }
        // Leaves without publishing; the caller decides when the new greeting appears.
        if (p == 0 && justFirst)
            return;
    }
    KarsilamaMetniAyarla(QStringLiteral("karsilama"));
}

void BilgiEkraniManager::KarsilamaMetniAyarla(const QString& type)
{
    // The type is kept as given, even when it is none of the four names and the greeting is shown
    // for it. KarsilamaMetniGuncelle compares this value, so such a type blocks the refresh.
    m_currentKarsilamaMetniType = type;
    if (type == "duzenleme")
        m_karsilamaMetni = duzenlemeMesaji;
    else if (type == "gelenKutusu")
        m_karsilamaMetni = gelenKutusuMesaji;
    else if (type == "falHaklari")
        m_karsilamaMetni = falHaklariMesaji;
    else
        m_karsilamaMetni = karsilamaMesaji;
    emit karsilamaMetniChanged();
}

QString BilgiEkraniManager::editMessage() const
{
    return withoutTags(duzenlemeMesaji);
}

void BilgiEkraniManager::KarsilamaMetniGuncelle()
{
    if (m_currentKarsilamaMetniType != "karsilama")
        return;
    // Draws the greeting without showing it, unless a language change made it prepare all pages;
    // the next call publishes it in either case.
    KarsilamaMetniAyarla(true);
    KarsilamaMetniAyarla(QStringLiteral("karsilama"));
}

void BilgiEkraniManager::OnlineFalVarMiKontrol()
{
    // The icon goes dark before the rights are checked, so a player who is no longer an
    // administrator, or is still waiting for the answer, does not see an old state.
    m_onlineFalMevcutIcon = false;
    emit adminIconsChanged();
    if (!m_player.datas().isAdmin)
        return;
    m_database.GetData(
        "OnlineFallar", this,
        [this](const std::optional<QString>& raw) {
            // A missing value, an empty one and the text "null" all mean that nothing is waiting.
            const bool waiting = raw && !raw->isEmpty() && *raw != "null";
            qInfo().noquote() << (waiting ? "Yan?tlanmay? bekleyen premium fal mevcut."
                                          : "Yan?tlanmay? bekleyen premium fal mevcut de?il.");
            m_onlineFalMevcutIcon = waiting;
            emit adminIconsChanged();
        },
        [this](const QString&) {
            qCritical().noquote() << "Bir hata meydana geldi.";
            qInfo().noquote() << "Yan?tlanmay? bekleyen premium fal mevcut de?il.";
            m_onlineFalMevcutIcon = false;
            emit adminIconsChanged();
        });
}

void BilgiEkraniManager::CheckGptError()
{
    m_gptErrorIcon = false;
    emit adminIconsChanged();
    if (!m_player.datas().isAdmin)
        return;
    m_database.GetData(
        "chatGpt/Error", this,
        [this](const std::optional<QString>& raw) {
            const bool reported = raw && !raw->isEmpty() && *raw != "null";
            if (reported) {
                qCritical().noquote() << "ChatGPT bakiyesi dolmus olabilir. GPT uyarilari mevcut!";
                // Writing "null" acknowledges the report, because the test above reads that text
                // as no error. The icon still lights for this check and goes dark at the next one
                // if nothing new was reported.
                m_database.SetData("chatGpt/Error", QStringLiteral("null"));
            } else {
                qInfo().noquote() << "Gpt error mevcut degil.";
            }
            m_gptErrorIcon = reported;
            emit adminIconsChanged();
        },
        [this](const QString&) {
            qCritical().noquote() << "Bir hata meydana geldi.";
            qInfo().noquote() << "Gpt error mevcut degil.";
            m_gptErrorIcon = false;
            emit adminIconsChanged();
        });
}

void BilgiEkraniManager::setKontrolPaneliButonu(bool shown)
{
    m_kontrolPaneliButonu = shown;
    emit adminIconsChanged();
}

void BilgiEkraniManager::EditModeSwitch()
{
    const bool wasOn = m_isEditMode;
    // Flipped before the signal, so that listeners to onEditModStart and onEditModEnd already read
    // the new state. The call after the signal sets the same value and emits editModeChanged.
    m_isEditMode = !m_isEditMode;
    if (wasOn) {
        emit onEditModEnd();
        EndEditMod();
    } else {
        emit onEditModStart();
        OnEditMod();
    }
}

void BilgiEkraniManager::OnEditMod()
{
    setEditMode(true);
}

void BilgiEkraniManager::EndEditMod()
{
    setEditMode(false);
}

void BilgiEkraniManager::SaveEdits()
{
    // Edit mode ends first, so listeners to onSaveEdits find it already off.
    EndEditMod();
    emit onSaveEdits();
}

void BilgiEkraniManager::AstrologyGraphsRequest(int day, int month, int year, int hour, int min, float lat,
                                                float lon)
{
    if (!m_astrology)
        return;
    m_astrology->RequestGraphs(day, month, year, hour, min, lat, lon, this,
                               [this](std::optional<AstrologyLookups::AstrologyGraphs> graphs) {
                                   // An empty answer leaves both the charts and the stored
                                   // variables as they were.
                                   if (graphs)
                                       applyAstrologyGraphs(*graphs);
                               });
}

void BilgiEkraniManager::applyAstrologyGraphs(const AstrologyLookups::AstrologyGraphs& graphs)
{
    // Cuts the fraction off instead of rounding: 33.9 is stored as "33".
    const auto store = [this](const char* name, double value) {
        m_player.AddElementToChatVariableList(QString::fromLatin1(name),
                                              QString::number(static_cast<qint64>(std::trunc(value))));
    };
    // The two shares are scaled to add up to 1: 60 and 20 give a whole of 0.8 and shares of 0.75
    // and 0.25, while the variables keep 60 and 20. A whole of 0 yields two zeros and avoids the
    // division.
    const double whole = (graphs.positive + graphs.negative) / 100;
    const QList<double> polarity =
        whole > 0 ? QList<double>{graphs.positive / 100 / whole, graphs.negative / 100 / whole}
                  : QList<double>{0, 0};
    store("polarite feminen", graphs.positive);
    store("polarite maskulen", graphs.negative);
    // The names follow the order of graphs.modes, as those below follow graphs.elements;
    // reordering one side would store values under the wrong name. The charts get the same numbers
    // divided by 100, so 45 becomes 0.45.
    const char* const modes[] = {"modalite kardinal", "modalite degisken", "modalite sabit"};
    QList<double> modality;
    for (int i = 0; i < 3; ++i) {
        modality << graphs.modes[i] / 100;
        store(modes[i], graphs.modes[i]);
    }
    const char* const elements[] = {"element ates", "element toprak", "element hava", "element su"};
    QList<double> shares;
    for (int i = 0; i < 4; ++i) {
        shares << graphs.elements[i] / 100;
        store(elements[i], graphs.elements[i]);
    }
    setGraphs(polarity, modality, shares);
}

void BilgiEkraniManager::setGraphs(const QList<double>& polarity, const QList<double>& modality,
                                   const QList<double>& elements)
{
    m_polarityGraph.setValues(polarity);
    m_modalityGraph.setValues(modality);
    m_elementGraph.setValues(elements);
    m_polarityGraph.Initialaze(true);
    m_modalityGraph.Initialaze(true);
    m_elementGraph.Initialaze(true);
}

void BilgiEkraniManager::setInboxNotification(bool lit)
{
    // Repeated checks with the same result stay silent; setEditMode, in contrast, emits on every
    // call.
    if (m_inboxNotification == lit)
        return;
    m_inboxNotification = lit;
    emit inboxNotificationChanged();
}

void BilgiEkraniManager::setEditMode(bool on)
{
    m_isEditMode = on;
    emit editModeChanged();
}

} // namespace lurova
