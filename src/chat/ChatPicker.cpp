/*
 * Draws candidates at random from the flow's current list, tests them, and commits the first that
 * passes. SohbetPicker2 is called once per frame: it sends each draw through examine, reports the
 * tested ones to m_lists, and decides what follows when the list runs out. Picks, repeats and the
 * not-found chat all pass through SohbetiSec, which writes to the player data what examine reads
 * on later draws, so one pick changes the outcome of the next. Progress between calls lives in two
 * places that must agree: the draw count in m_flow and the pool members here.
 */
#include "chat/ChatPicker.h"

#include "chat/ModSohbetManager.h"
#include "core/CurrentPlayerData.h"
#include "model/PreferencesObject.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "templates/ChatVariables.h"

#include <QDebug>

#include <climits>
#include <numeric>

namespace lurova {
namespace {

using Kontrol = Sohbet::GerekenDegisken::Kontrol;
using Tekrar = Sohbet::sohbetTekrarlama;

const QString kMod = QStringLiteral("mod");
// The repetition variables are named by the chat's id followed by one of these.
const QString kThisLaunch = QStringLiteral("buOturum");
// These suffixes are part of names already saved in the player data. If one changes, the old
// record is no longer found and the chat counts as not yet picked.
const QString kDate = QStringLiteral("tarih");
const QString kDay = QStringLiteral("gun");
const QString kMonth = QStringLiteral("ay");
const QString kYear = QStringLiteral("yil");
const QString kOnce = QStringLiteral("tekSefer");
const QString kPickedOnce = QStringLiteral("secildi");
// An unutunca chat comes back once this many days have passed.
constexpr double kForgetDays = 40;
// How many recent picks the statistics keep.
constexpr size_t kRecentPicks = 10;

// A whole number as the rules read it: 0 for anything else.
int number(const QString& text)
{
    bool ok = false;
    // Surrounding spaces are accepted, so " 12 " gives 12, while "3.5", "abc" and a value too
    // large for int give 0.
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// Range conditions are judged by rangesHold and skipped in examine's own loop. A name added here
// but not in rangesHold would be ignored altogether.
bool isRange(const QString& name)
{
    static const QStringList names{"yasmin", "yasmax", "gunmin", "gunmax", "saatmin", "saatmax"};
    return names.contains(name);
}

// Handles the four ordering operators; callers deal with equality first, since both equality
// operators end in the default and give false. Text that was no number arrives as 0, so "abc"
// counts as smaller than 5.
bool compareNumbers(Kontrol kontrol, int value, int expected)
{
    switch (kontrol) {
    case Kontrol::buyuk:
        return value > expected;
    case Kontrol::kucuk:
        return value < expected;
    case Kontrol::buyukEsit:
        return value >= expected;
    case Kontrol::kucukEsit:
        return value <= expected;
    default:
        return false;
    }
}

// The operator can hold a number outside the enum's named values. One outside 0 to 5 makes examine
// pass over the condition instead of judging it.
bool knownOperator(Kontrol kontrol)
{
    return static_cast<int>(kontrol) >= 0 && static_cast<int>(kontrol) <= 5;
}

// The store's value against an expected one; only the expected value is lower-cased, by the interface
// language as the store's own writes are.
bool holds(Kontrol kontrol, const QString& value, const QString& expected, const CurrentPlayerData& store)
{
    switch (kontrol) {
    case Kontrol::esit:
        return store.lowered(expected) == value;
    case Kontrol::esitDegil:
        return store.lowered(expected) != value;
    default:
        return compareNumbers(kontrol, number(value), number(expected));
    }
}

} // namespace

ChatPicker::ChatPicker(ChatFlow& flow, CurrentPlayerData& playerData, const ChatVariables& templates,
                       ModSohbetManager& lists, const PreferencesObject& preferences,
                       const ModUsageStat& usageStat, const Clock& clock, Random& random,
                       std::function<SharedChat()> notFoundChat)
    : m_flow(flow), m_playerData(playerData), m_templates(templates), m_lists(lists),
      m_preferences(preferences), m_usageStat(usageStat), m_clock(clock), m_random(random),
      m_notFoundChat(std::move(notFoundChat))
{}

// Fills the freed slot with the last live entry and shrinks the pool by one. With 5 left, dropping
// slot 1 records 1 -> 4, so slot 1 next yields position 4. The insert must come before the remove:
// when the slot is itself the last one, the remove then clears the entry just written.
void ChatPicker::dropFromPool(int index)
{
    const int last = m_poolLeft - 1;
    m_poolMoved.insert(index, poolAt(last));
    m_poolMoved.remove(last);
    --m_poolLeft;
}

// Clearing m_poolOf forces SohbetPicker2 to rebuild the pool. Address and size alone could miss a
// new list, because it is assigned into the same flow member and may be equally long. The flow's
// draw count is not touched here.
void ChatPicker::resetPool()
{
    m_poolLeft = 0;
    m_poolMoved.clear();
    m_poolOf = nullptr;
    m_poolSize = 0;
}

// Recounts the whole list when its length or its storage address has changed since the last look.
// This relies on changes made elsewhere showing in one of the two.
void ChatPicker::syncSeenIndex() const
{
    const auto& list = m_playerData.localPlayerDatas().dahaOnceGelenSohbetler;
    if (m_seenIndexed == list.size() && m_seenListAt == static_cast<const void*>(list.data()))
        return;
    m_seenIndex.clear();
    for (const QString& id : list)
        ++m_seenIndex[id];
    m_seenIndexed = list.size();
    m_seenListAt = list.data();
}

bool ChatPicker::seen(const QString& id) const
{
    syncSeenIndex();
    return m_seenIndex.value(id) > 0;
}

// The index is synced before the push, because syncing afterwards would count the new id and the
// increment would count it again. Length and address are stored anew since the push may move the
// storage; otherwise the next lookup would recount everything. Duplicates are not refused here.
void ChatPicker::markSeen(const QString& id)
{
    auto& list = m_playerData.localPlayerDatas().dahaOnceGelenSohbetler;
    syncSeenIndex();
    list.push_back(id);
    ++m_seenIndex[id];
    m_seenIndexed = list.size();
    m_seenListAt = list.data();
}

// Lower bounds are inclusive and upper bounds exclusive: yasmin 18 with yasmax 25 admits ages 18
// to 24. An upper bound that is missing, 0 or not a number leaves that side open, so saatmin 9
// with saatmax 0 admits hours 9 to 23.
bool ChatPicker::rangesHold(const OnlineSohbetData& chat) const
{
    int bounds[6] = {0, 0, 0, 0, 0, 0};
    // Minimum and maximum alternate, and the indexes into bounds below depend on this order.
    static const QString names[6] = {"yasmin", "yasmax", "gunmin", "gunmax", "saatmin", "saatmax"};
    // When a range name occurs twice, the later condition overwrites the earlier one.
    for (const auto& condition : chat.gerekliDegiskenler)
        for (int i = 0; i < 6; ++i)
            if (condition.degiskenAdi == names[i])
                bounds[i] = number(condition.degiskenDegeri);
    const int age = m_playerData.GetChatVariableValueInt("yas");
    const int days = m_playerData.GetChatVariableValueInt("gun farki");
    const int hour = m_clock.now().time().hour();
    const int ageMax = bounds[1] == 0 ? 1000 : bounds[1];
    const int daysMax = bounds[3] == 0 ? INT_MAX : bounds[3];
    const int hourMax = bounds[5] == 0 ? 1000 : bounds[5];
    return bounds[2] <= days && days < daysMax && bounds[0] <= age && age < ageMax && bounds[4] <= hour &&
           hour < hourMax;
}

// Tells whether the chat may come again, from the variables TekrarlamaDegiskenleriniKaydet wrote
// under the chat's id. The two methods must build names and values identically, or the comparisons
// stop matching.
bool ChatPicker::TekrarDegiskenleriKontrol(const OnlineSohbetData& sohbet) const
{
    const auto value = [&](const QString& suffix) {
        return m_playerData.GetChatVariableValue(sohbet.ID + suffix);
    };
    switch (sohbet.tekrarlama) {
    case Tekrar::surekli:
        return true;
    case Tekrar::sonrakiAcilista:
        return value(kThisLaunch) != m_playerData.GetChatVariableValue("oturumAcilisTarihi");
    case Tekrar::sonrakiGun:
        // The ISO text holds a capital T between date and time, and stored text is lower case, so
        // without toLower the two would never be equal.
        return value(kDate) != QDateTime(m_clock.today(), QTime(0, 0)).toString(Qt::ISODate).toLower();
    case Tekrar::unutunca: {
        const int year = number(value(kYear));
        QDate date(year, number(value(kMonth)), number(value(kDay)));
        // A missing or impossible date is replaced by one far in the past, so a chat without a
        // usable record is past its waiting time.
        if (year <= 0 || !date.isValid())
            date = QDate(2020, 1, 1);
        // The time runs from midnight of the day of the pick, not from its hour: a chat picked on
        // 1 May at 18:00 is free again from midnight on 10 June. The absolute value makes a stored
        // date in the future count by its distance too.
        const double days = std::abs(QDateTime(date, QTime(0, 0)).msecsTo(m_clock.now())) / 86'400'000.0;
        return days >= kForgetDays;
    }
    case Tekrar::tekSefer:
        return value(kOnce) != kPickedOnce;
    }
    return false;
}

// Marks the chat seen whatever its repetition rule, then stores just what that rule's check will
// read. The surekli rule stores nothing because its check passes without looking.
void ChatPicker::TekrarlamaDegiskenleriniKaydet(const OnlineSohbetData& sohbet)
{
    if (!seen(sohbet.ID))
        markSeen(sohbet.ID);
    const auto write = [&](const QString& suffix, const QString& value) {
        m_playerData.AddElementToChatVariableList(sohbet.ID + suffix, value, false);
    };
    const QDate today = m_clock.today();
    switch (sohbet.tekrarlama) {
    case Tekrar::surekli:
        break;
    case Tekrar::sonrakiAcilista:
        // Copies the current session's value, so the chat stays blocked until oturumAcilisTarihi
        // holds something else.
        write(kThisLaunch, m_playerData.GetChatVariableValue("oturumAcilisTarihi"));
        break;
    case Tekrar::sonrakiGun:
        write(kDate, QDateTime(today, QTime(0, 0)).toString(Qt::ISODate).toLower());
        break;
    case Tekrar::unutunca:
        write(kDay, QString::number(today.day()));
        write(kMonth, QString::number(today.month()));
        write(kYear, QString::number(today.year()));
        break;
    case Tekrar::tekSefer:
        write(kOnce, kPickedOnce);
        break;
    }
}

// An empty expected value passes both equality operators here, unlike in examine, where a stored
// value is compared with the empty text. The given value is not lower-cased, so callers must pass
// it in lower case. For the ordering operators an empty side counts as 0.
bool ChatPicker::DegiskenKontrol(const Sohbet::GerekenDegisken& gerekenDegisken, const QString& deger) const
{
    const QString& expected = gerekenDegisken.degiskenDegeri;
    switch (gerekenDegisken.kontrol) {
    case Kontrol::esit:
        return expected.isEmpty() || m_playerData.lowered(expected) == deger;
    case Kontrol::esitDegil:
        return expected.isEmpty() || m_playerData.lowered(expected) != deger;
    case Kontrol::buyuk:
    case Kontrol::kucuk:
    case Kontrol::buyukEsit:
    case Kontrol::kucukEsit:
        return compareNumbers(gerekenDegisken.kontrol, number(deger), number(expected));
    }
    return false;
}

// A chat without a single ordinary condition fails, even when its ranges hold. All ordinary
// conditions with a known operator must pass, and the seen mark is looked up last, so
// Verdict::seen means the chat would otherwise have been picked.
ChatPicker::Verdict ChatPicker::examine(const OnlineSohbetData& chat) const
{
    const auto& conditions = chat.gerekliDegiskenler;
    const bool hasOrdinary = std::any_of(conditions.begin(), conditions.end(), [](const auto& condition) {
        return !isRange(condition.degiskenAdi);
    });
    if (!rangesHold(chat) || !hasOrdinary || !TekrarDegiskenleriKontrol(chat))
        return Verdict::failed;

    bool decided = false;
    for (const auto& condition : conditions) {
        if (isRange(condition.degiskenAdi))
            continue;
        // Reset on each turn, so the flag speaks for the last ordinary condition alone: an unknown
        // operator there gives undecided, while one followed by a passing condition does no harm.
        decided = false;
        if (!knownOperator(condition.kontrol))
            continue;
        const QString value = m_playerData.GetChatVariableValue(condition.degiskenAdi);
        bool pass = false;
        if (!value.isEmpty()) {
            // Conditions on the same name offer alternative values: with mod esit a and mod esit
            // b, the stored value b satisfies the first condition through the second one's value.
            // The operator used is that of the condition being judged.
            pass = holds(condition.kontrol, value, condition.degiskenDegeri, m_playerData) ||
                   std::any_of(conditions.begin(), conditions.end(), [&](const auto& other) {
                       return other.degiskenAdi == condition.degiskenAdi &&
                              holds(condition.kontrol, value, other.degiskenDegeri, m_playerData);
                   });
        } else {
            // A name the store lacks is what the template engine makes of its placeholder.
            const QString filled =
                m_playerData.lowered(m_templates.OrtakButonlar("{{" + condition.degiskenAdi + "}}"));
            const QString expected = m_playerData.lowered(condition.degiskenDegeri);
            switch (condition.kontrol) {
            case Kontrol::esit:
                pass = expected.isEmpty() || expected == filled;
                break;
            case Kontrol::esitDegil:
                // Against an empty expected value, esitDegil asks that the placeholder produced
                // some text, while esit above passes regardless.
                pass = expected.isEmpty() ? !filled.isEmpty() : expected != filled;
                break;
            default:
                pass = compareNumbers(condition.kontrol, number(filled), number(expected));
                break;
            }
        }
        if (!pass)
            return Verdict::failed;
        decided = true;
    }
    if (!decided)
        return Verdict::undecided;
    return seen(chat.ID) ? Verdict::seen : Verdict::picked;
}

SharedChat ChatPicker::SohbetPicker2()
{
    const ChatCollection& candidates = m_flow.tumSohbetler;
    // The pool is also rebuilt when the draw count is back at 0 but the pool is partly used. That
    // happens after BirlestirilecekModlariBaslat, which restarts the draws for a combined mode.
    if (m_poolOf != &candidates || m_poolSize != candidates.size() ||
        (m_flow.herFramedekiKontSayisi == 0 && m_poolLeft != static_cast<int>(candidates.size()))) {
        m_poolLeft = static_cast<int>(candidates.size());
        m_poolMoved.clear();
        m_poolOf = &candidates;
        m_poolSize = candidates.size();
    }

    // Each call takes the next slice: 400 candidates are handled as 0 to 150, 150 to 300 and 300
    // to 400. The count advances by the full slice before drawing, even if a pick ends the loop
    // early. The max keeps it from moving backwards when the list is shorter than the count.
    const int start = m_flow.herFramedekiKontSayisi;
    const int end = std::min<int>(start + kDrawsPerFrame, static_cast<int>(candidates.size()));
    m_flow.herFramedekiKontSayisi = std::max(start, end);

    SharedChat picked;
    std::vector<ModSohbetManager::Examined> examined;
    for (int draw = start; draw < end && !picked; ++draw) {
        if (m_poolLeft == 0)
            break;
        const int j = m_random.integer(0, m_poolLeft);
        const int position = poolAt(j);
        const SharedChat candidate = candidates[static_cast<size_t>(position)];
        const auto drop = [&] { dropFromPool(j); };
        if (!candidate) {
            drop();
            continue;
        }
        const Verdict verdict = examine(*candidate);
        // A chat whose last conditions name no known operator is neither taken nor refused: it stays in the
        // pool, but it was examined and moves on with the others, or its bucket would never empty.
        examined.push_back({candidate, position});
        if (verdict == Verdict::undecided)
            continue;
        // The drop comes before the commit, while the slot number j still belongs to the pool it
        // was drawn from.
        drop();
        // The first seen chat is remembered, across frames and buckets, until a commit clears it.
        if (verdict == Verdict::picked)
            picked = SohbetiSec(candidate);
        else if (verdict == Verdict::seen && !m_flow.tekrarSohbeti)
            m_flow.tekrarSohbeti = candidate;
    }
    // The positions refer to the current list, so they are handed over before that list can be
    // replaced below.
    m_lists.MoveForwardChoosenSohbetler(examined);

    if (picked || m_flow.herFramedekiKontSayisi < static_cast<int>(candidates.size()))
        return picked;

    // The bucket is used up without a pick.
    if (m_flow.modListSohbetCount >= 1) {
        m_flow.tumSohbetler = m_lists.ChooseSohbetList();
        resetPool();
        m_flow.herFramedekiKontSayisi = 0;
        // Reopening the last flag gives SohbetiSec an unfinished entry to find again; with all
        // flags set it would not reach CheckModCounter.
        if (!m_flow.secimYapildi.empty() && m_flow.secimYapildi.back())
            m_flow.secimYapildi.back() = false;
        return {};
    }
    if (m_flow.tekrarSohbeti) {
        // Copied first because SohbetiSec clears the flow's pointer.
        const SharedChat fallback = m_flow.tekrarSohbeti;
        m_lists.TekrarDegiskenleriniSifirla();
        const SharedChat result = SohbetiSec(fallback);
        // SohbetiSec marks an id that is not yet seen, so this adds a further entry for the
        // repeat.
        markSeen(result->ID);
        m_flow.tekrarSohbeti.reset();
        return result;
    }
    return SohbetiSec(m_notFoundChat());
}

SharedChat ChatPicker::SohbetiSec(SharedChat secilenSohbet)
{
    if (!secilenSohbet)
        return {};
    const auto firstMode = [](const OnlineSohbetData& chat) -> const Sohbet::GerekenDegisken* {
        for (const auto& condition : chat.gerekliDegiskenler)
            if (condition.degiskenAdi == kMod)
                return &condition;
        return nullptr;
    };
    // This must run before BirlestirilecekModlariBaslat fills the list. An empty list means a pick
    // of its own, which opens a new statistics entry; otherwise the pick belongs to a combined
    // chat and joins the latest entry, under the mode of the flow's current chat.
    if (m_flow.aciklamasiEklenecekSohbetler.empty()) {
        if (const auto* mode = firstMode(*secilenSohbet))
            SaveLastMods(mode->degiskenDegeri, secilenSohbet->ID, false);
    } else if (m_flow.sohbet) {
        if (const auto* mode = firstMode(*m_flow.sohbet))
            SaveLastMods(mode->degiskenDegeri, secilenSohbet->ID, true);
    }

    m_flow.tekrarSohbeti.reset();
    TekrarlamaDegiskenleriniKaydet(*secilenSohbet);
    BirlestirilecekModlariBaslat(*secilenSohbet);

    // Each commit closes one flag, the first still open. With three open flags and the modes a and
    // b, the first commit sets the mode to a, the second to b, and the third leaves it alone and
    // runs CheckModCounter.
    auto& flags = m_flow.secimYapildi;
    for (size_t k = 0; k < flags.size(); ++k) {
        if (flags[k])
            continue;
        flags[k] = true;
        if (k < m_flow.aciklamasiEklenecekSohbetler.size()) {
            m_playerData.AddElementToChatVariableList(kMod, m_flow.aciklamasiEklenecekSohbetler[k].mod);
            m_flow.modListSohbetCount = m_lists.TotalSohbetElementCount();
        }
        if (k == flags.size() - 1)
            CheckModCounter();
        break;
    }
    if (!secilenSohbet->aciklamalar.empty() && onSohbetChanged)
        onSohbetChanged(secilenSohbet->aciklamalar.front());
    return secilenSohbet;
}

// Modes absent from the usage statistics are not recorded. A combined pick with no entry to join
// starts one of its own.
void ChatPicker::SaveLastMods(const QString& mod, const QString& sohbetID, bool birlestirilecekModaAit)
{
    const bool tracked = std::any_of(m_usageStat.mods.begin(), m_usageStat.mods.end(),
                                     [&](const ModUsageStat::ModStat& stat) { return stat.mod == mod; });
    if (!tracked)
        return;
    auto& recent = m_playerData.datas().falModlariIstatistik;
    if (birlestirilecekModaAit && !recent.empty())
        recent.back().sohbetIDleri.push_back(sohbetID);
    else
        recent.emplace_back(mod, std::vector<QString>{sohbetID});
    // A call adds at most one entry, so removing the oldest once is enough to stay within the
    // limit.
    if (recent.size() > kRecentPicks)
        recent.erase(recent.begin());
}

// Flags and modes are added in step, since SohbetiSec pairs them by index. Zeroing the draw count
// makes the next SohbetPicker2 call start over; a chat without combined modes leaves it alone.
void ChatPicker::BirlestirilecekModlariBaslat(const OnlineSohbetData& secilenSohbet)
{
    for (const QString& mode : secilenSohbet.birlestirilecekModlar) {
        m_flow.secimYapildi.push_back(false);
        m_flow.aciklamasiEklenecekSohbetler.emplace_back(mode);
        m_flow.herFramedekiKontSayisi = 0;
    }
}

// Counts picks in counter modes; a side mode pauses the count and an unrelated mode clears it. If
// A has B among its yanModlar, the modes A, A, B, A give 1, 2, 2, 3, whereas A, A, C give 1, 2, 0.
void ChatPicker::CheckModCounter()
{
    const QString mode = m_playerData.Mod();
    const auto& counters = m_preferences.counterMods;
    const auto counterOf = [&](const QString& name) {
        return std::find_if(
            counters.begin(), counters.end(),
            [&](const PreferencesObject::CounterMod& counter) { return counter.mod == name; });
    };
    if (counterOf(mode) != counters.end()) {
        ++m_flow.modCounter;
        m_flow.lastCounterMod = mode;
    } else if (m_flow.lastCounterMod != mode) {
        const auto last = counterOf(m_flow.lastCounterMod);
        if (last == counters.end()) {
            m_flow.modCounter = 0;
        } else if (std::find(last->yanModlar.begin(), last->yanModlar.end(), mode) != last->yanModlar.end()) {
            qInfo().noquote()
                << "Counter yan moduna geçildiği için counter duraklatıldı. Başka bir moda geçmeden "
                   "geri dönülürse devam edecek.";
        } else {
            m_flow.modCounter = 0;
        }
    }
    m_playerData.AddElementToChatVariableList("mod counter", QString::number(m_flow.modCounter), false);
}

} // namespace lurova
