#include "content/Reachability.h"

#include "content/Build.h"
#include "content/Content.h"
#include "model/BilgiEkraniSettings.h"
#include "model/CrashHandleData.h"
#include "model/LevelData.h"

#include <QHash>
#include <QSet>

#include <nlohmann/json.hpp>

#include <deque>

namespace lurova::content {
namespace {

using Kontrol = Sohbet::GerekenDegisken::Kontrol;

// The modes the chat opens in, and the one it returns to when a chat ends. The way back from the home screen
// leaves the mode empty; an update of the packages greets in "hosgeldin"; a later visit may open on the
// weather or a special day instead of the greeting.
const char* const kOpeningModes[] = {"ilk geliş", "hoşgeldin",  "ana menu", "",
                                     "hosgeldin", "havadurumu", "özelgün"};
// The home screen opens the chat in these when a menu costs more than the balance.
const char* const kShortOfBalance[] = {"enerji bitti", "konsantrasyon bitti"};
// A bottom button whose mode starts so runs a key instead of handing a mode back.
const QLatin1String kFunctionPrefix("fonksiyon:");

// The keys that chats, answers and bottom buttons run. A key that some chat carries is reached when a reached
// chat carries it.
const char* const kKeys[] = {
    "uygulamayı değerlendir",
    "uygulamadn çık",
    "ilk geliş tamamlandı",
    "bilgi ekranina git",
    "gelen kutusuna git",
    "fal haklarina git",
    "kahve fali video",
    "tarot falı ayarla",
    "tarot menü sohbet değişkenleri ayarla",
    "tarot geçmiş sohbeti başlat",
    "tarot şimdi sohbeti başlat",
    "tarot gelecek sohbeti başlat",
    "tarot günün kartı sohbeti başlat",
    "tarot aşk kartı sohbeti başlat",
    "tarot dilek kartı sohbeti başlat",
    "tarot tüm sohbeti başlat",
    "quality update",
    "hizlandir",
    "gunluk hak sifirla",
    "store",
    "chat wallpaper ayarla",
    "paylas",
    "takip et facebook",
    "takip et twitter",
    "takip et instagram",
    "takip et tiktok",
};
// Keys that are matched anywhere in the text that carries them.
const char* const kContainedKeys[] = {"hizlandir", "gunluk hak sifirla"};

// The activities, by their settings asset: a reached mode that the asset names opens the activity, and an
// open activity hands back every mode that the asset names. `own` are modes that the activity tests by name.
struct Activity {
    const char* asset;
    std::vector<const char*> own;
};
const Activity kActivities[] = {
    {"DiceData", {}},
    {"CupPanelData", {}},
    {"CardSwipeData", {}},
    {"BuildingGameData", {}},
    {"SpinWheelSettings", {}},
    {"WheelModSelectorData", {}},
    {"TivraTrisSettings", {}},
    {"Tivra2048Settings", {}},
    {"TivraFlowSettings", {"tivraflow"}},
    {"LurovaDotsSettings",
     {"tivradots", "lurovadots hamle cevap 1", "lurovadots hamle cevap 2", "lurovadots hamle cevap 3",
      "lurovadots hamle cevap 4", "lurovadots hamle cevap 5", "lurovadots hamle cevap 6",
      "lurovadots hamle cevap 7", "lurovadots hamle cevap 8", "lurovadots hamle cevap 9",
      "lurovadots hamle cevap cok iyi"}},
    {"OlumlamaData", {}},
    {"TamuaData", {"tamua"}},
    {"ArinmaPanelData", {}},
    {"SwipeFingerData", {}},
};

// What the app writes by itself once a key has run or a mode is open: `from` is a mode, or a key written
// "key:…"; every mode that starts with `to` and holds `holding` is then reached.
struct HandOver {
    const char* from;
    const char* to;
    const char* holding = "";
};
const HandOver kHandOvers[] = {
    // The tarot menu draws a card-pick mode for each of its answers; the card steps hand over to the pick
    // modes, the picker writes the card it turned and then its reaction, and the spread is read out.
    {"key:tarot menü sohbet değişkenleri ayarla", "tarot geçmiş "},
    {"key:tarot menü sohbet değişkenleri ayarla", "tarot şimdi "},
    {"key:tarot menü sohbet değişkenleri ayarla", "tarot gelecek "},
    {"key:tarot menü sohbet değişkenleri ayarla", "tarot günün kartı "},
    {"key:tarot menü sohbet değişkenleri ayarla", "tarot aşk kartı "},
    {"key:tarot menü sohbet değişkenleri ayarla", "tarot dilek kartı "},
    {"key:tarot geçmiş sohbeti başlat", "tarot şimdi "},
    {"key:tarot şimdi sohbeti başlat", "tarot gelecek "},
    {"key:tarot gelecek sohbeti başlat", "tarot tüm kartları seç"},
    {"key:tarot tüm sohbeti başlat", "tarot şimdi "},
    {"tarot tüm kartları seç", "tarot oku"},
    // The photo readings write what they found in the photos, or that the network or the camera is missing.
    {"kahve falı fotoğraf yükle", "kahve falı ", " değerlendirme"},
    {"kahve falı fotoğraf seç", "kahve falı ", " değerlendirme"},
    {"yüz falı fotoğraf yükle", "yüz falı ", " değerlendirme"},
    {"yüz falı fotoğraf seç", "yüz falı ", " değerlendirme"},
    {"el falı fotoğraf yükle", "el falı ", " değerlendirme"},
    {"el falı fotoğraf seç", "el falı ", " değerlendirme"},
    {"kahve falı fotoğraf yükle", "internet yok"},
    {"kahve falı fotoğraf seç", "internet yok"},
    {"yüz falı fotoğraf yükle", "internet yok"},
    {"yüz falı fotoğraf seç", "internet yok"},
    {"el falı fotoğraf yükle", "internet yok"},
    {"el falı fotoğraf seç", "internet yok"},
    {"kahve falı fotoğraf yükle", "kamera izni yok"},
    {"yüz falı fotoğraf yükle", "kamera izni yok"},
    {"el falı fotoğraf yükle", "kamera izni yok"},
    {"online kahve falı fotoğraf yükle", "kamera izni yok"},
    // The online readings hand back their mode and "kapat" when their panel closes on a sent reading, or
    // "vazgeç" when nothing was sent.
    {"online kahve falı fotoğraf yükle", "online kahve kapat"},
    {"online kahve falı fotoğraf seç", "online kahve kapat"},
    {"online kahve falı fotoğraf yükle", "online kahve vazgeç"},
    {"online kahve falı fotoğraf seç", "online kahve vazgeç"},
    {"online dertles", "online dertles kapat"},
    {"online dertles", "online dertles vazgeç"},
    {"online dertles gpt", "online dertles gpt kapat"},
    {"online dertles gpt", "online dertles gpt vazgeç"},
    {"online ruya", "online ruya kapat"},
    {"online ruya", "online ruya vazgeç"},
    {"online ruya gpt", "online ruya gpt kapat"},
    {"online ruya gpt", "online ruya gpt vazgeç"},
    // The question to the AI ends in its answer, or in the inbox when the answer is saved there.
    {"ask to gpt end", "ask to gpt inbox response"},
};

// Roads that no chain reaches on purpose, written "mode:…", "key:…" or "activity:…", each with its reason.
const std::vector<QString> kAllowed = {};

struct Reach {
    QSet<QString> modes;
    QSet<QString> chats;
    QSet<QString> keys;
    QSet<QString> activities;
};

class Walk {
public:
    Walk(const Content& content, const Array<OnlineSohbetData>& chats) : m_content(content)
    {
        for (const OnlineSohbetData& chat : chats) {
            m_chats.insert(chat.ID, &chat);
            carry(chat.ozelFonksiyon);
            for (const OnlineCevapSohbetData& answer : chat.cevaplar)
                carry(answer.ozelFonksiyon);
            for (const QString* mode :
                 {&chat.bottomButtonMod, &chat.bottomButtonMod2, &chat.bottomButtonMod3})
                if (mode->startsWith(kFunctionPrefix))
                    carry(mode->mid(kFunctionPrefix.size()));
            for (const auto& condition : chat.gerekliDegiskenler)
                if (condition.degiskenAdi == QLatin1String("mod") && condition.kontrol == Kontrol::esit)
                    m_byMode[condition.degiskenDegeri].push_back(&chat);
        }
        for (const Activity& activity : kActivities) {
            const Asset* asset = content.asset(QString::fromUtf8(activity.asset));
            if (!asset)
                continue;
            QSet<QString>& modes = m_activityModes[QString::fromUtf8(activity.asset)];
            strings(asset->json(), modes);
            for (const char* own : activity.own)
                modes.insert(QString::fromUtf8(own));
        }
    }

    Reach run()
    {
        for (const char* mode : kOpeningModes)
            mode_(QString::fromUtf8(mode));
        for (const char* mode : kShortOfBalance)
            mode_(QString::fromUtf8(mode));
        seedFromSettings();
        while (!m_queue.empty()) {
            const OnlineSohbetData* chat = m_queue.front();
            m_queue.pop_front();
            visit(*chat);
            if (m_queue.empty())
                openActivities();
        }
        return m_reach;
    }

private:
    static void strings(const nlohmann::ordered_json& json, QSet<QString>& into)
    {
        if (json.is_string())
            into.insert(QString::fromStdString(json.get<std::string>()));
        else if (json.is_structured())
            for (const auto& item : json)
                strings(item, into);
    }

    void seedFromSettings()
    {
        // The home screen's quick menus and the fortune-rights page open the chat in their modes.
        if (const Asset* asset = m_content.asset("BilgiEkraniSettings")) {
            const auto& menus = static_cast<const BilgiEkraniSettings*>(asset->record())->hizliFalOyun;
            for (const auto* tab : {&menus.fallar, &menus.oyunlar, &menus.motivasyon, &menus.astroloji})
                for (const auto& element : *tab)
                    mode_(element.mod);
        }
        const PreferencesObject& preferences = m_content.preferences();
        for (const auto& quota : preferences.gunlukModlar)
            if (quota.falHaklariMenusundeGoster)
                mode_(quota.falHaklariModu.isEmpty() ? quota.mod : quota.falHaklariModu);
    }

    void mode_(const QString& mode)
    {
        if (m_reach.modes.contains(mode))
            return;
        m_reach.modes.insert(mode);
        for (const OnlineSohbetData* chat : m_byMode.value(mode))
            chat_(chat->ID);
        const PreferencesObject& preferences = m_content.preferences();
        // A used-up quota hands over to the mode's "bugungeldi" chats; a counter to its success modes.
        for (const auto& quota : preferences.gunlukModlar)
            if (quota.mod == mode) {
                mode_(mode + QLatin1String("bugungeldi"));
                mode_(quota.falHaklariModu);
            }
        for (const auto& counter : preferences.counterMods)
            if (counter.mod == mode)
                for (const auto& step : counter.counters)
                    mode_(step.basariModu);
        handOver(mode);
    }

    void handOver(const QString& from)
    {
        for (const HandOver& rule : kHandOvers) {
            if (from != QString::fromUtf8(rule.from))
                continue;
            const QString to = QString::fromUtf8(rule.to);
            const QString holding = QString::fromUtf8(rule.holding);
            if (holding.isEmpty())
                mode_(to);
            for (auto it = m_byMode.constBegin(); it != m_byMode.constEnd(); ++it)
                if (it.key().startsWith(to) && it.key().contains(holding))
                    mode_(it.key());
        }
    }

    void chat_(const QString& id)
    {
        if (id.isEmpty() || m_reach.chats.contains(id) || !m_chats.contains(id))
            return;
        m_reach.chats.insert(id);
        m_queue.push_back(m_chats.value(id));
    }

public:
    // The keys of the table that a text runs.
    static QStringList keysOf(const QString& text)
    {
        QStringList keys;
        if (text.isEmpty())
            return keys;
        for (const char* key : kKeys) {
            const QString name = QString::fromUtf8(key);
            const bool contained =
                std::ranges::any_of(kContainedKeys, [&](const char* c) { return name == c; });
            if (contained ? text.contains(name) : text == name)
                keys.append(name);
        }
        return keys;
    }

private:
    void key_(const QString& text)
    {
        for (const QString& name : keysOf(text)) {
            if (!m_reach.keys.contains(name)) {
                m_reach.keys.insert(name);
                handOver(QStringLiteral("key:") + name);
            }
        }
    }

    void carry(const QString& text)
    {
        for (const QString& name : keysOf(text))
            m_carried.insert(name);
    }

    void settings(const std::vector<Sohbet::AyarlanacakDegisken>& list)
    {
        for (const auto& setting : list)
            if (setting.degiskenAdi == QLatin1String("mod"))
                mode_(setting.degiskenDegeri);
    }

    void visit(const OnlineSohbetData& chat)
    {
        settings(chat.ayarlananDegiskenler);
        for (const OnlineCevapSohbetData& answer : chat.cevaplar) {
            settings(answer.ayarlananDegiskenler);
            chat_(answer.sonrakiSohbetID);
            key_(answer.ozelFonksiyon);
        }
        key_(chat.ozelFonksiyon);
        mode_(chat.sohbetBitimModu);
        mode_(chat.sayacModu);
        chat_(chat.sayacSohbetiID);
        chat_(chat.yoksayilmaSohbetiID);
        mode_(chat.kazima.kazimaModu);
        chat_(chat.kazima.kazimaSohbeti);
        for (const QString* mode : {&chat.bottomButtonMod, &chat.bottomButtonMod2, &chat.bottomButtonMod3}) {
            if (mode->startsWith(kFunctionPrefix))
                key_(mode->mid(kFunctionPrefix.size()));
            else
                mode_(*mode);
        }
        for (const QString& mode : chat.birlestirilecekModlar)
            mode_(mode);
    }

    // An activity opens when a mode it names is reached and is not one the chat is always in; it then hands
    // back every mode it names.
    void openActivities()
    {
        QSet<QString> always;
        for (const char* mode : kOpeningModes)
            always.insert(QString::fromUtf8(mode));
        for (auto it = m_activityModes.constBegin(); it != m_activityModes.constEnd(); ++it) {
            if (m_reach.activities.contains(it.key()))
                continue;
            const bool opened = std::ranges::any_of(*it, [&](const QString& mode) {
                return !always.contains(mode) && m_reach.modes.contains(mode);
            });
            if (!opened)
                continue;
            m_reach.activities.insert(it.key());
            for (const QString& mode : *it)
                if (m_byMode.contains(mode))
                    mode_(mode);
        }
    }

public:
    const QHash<QString, std::vector<const OnlineSohbetData*>>& byMode() const { return m_byMode; }
    const QHash<QString, QSet<QString>>& activityModes() const { return m_activityModes; }
    // The keys that some chat of the package carries.
    const QSet<QString>& carried() const { return m_carried; }

private:
    const Content& m_content;
    QHash<QString, const OnlineSohbetData*> m_chats;
    QHash<QString, std::vector<const OnlineSohbetData*>> m_byMode;
    QHash<QString, QSet<QString>> m_activityModes;
    QSet<QString> m_carried;
    std::deque<const OnlineSohbetData*> m_queue;
    Reach m_reach;
};

bool allowed(const QString& name)
{
    return std::ranges::find(kAllowed, name) != kAllowed.end();
}

} // namespace

void everyRoadIsReached(const Content& content, Report& report)
{
    // Where each mode is first written, to tell a problem at its line.
    QHash<QString, Where> modeAt;
    for (const auto& authored : content.chats())
        for (const auto& condition : authored->chat.gerekliDegiskenler)
            if (condition.degiskenAdi == QLatin1String("mod") && !modeAt.contains(condition.degiskenDegeri))
                modeAt.insert(condition.degiskenDegeri,
                              content.where(condition.degiskenDegeri, authored->where));

    // And where each key is first carried.
    QHash<QString, Where> keyAt;
    for (const auto& authored : content.chats()) {
        const auto note = [&](const QString& text, const Where& where) {
            for (const QString& key : Walk::keysOf(text))
                if (!keyAt.contains(key))
                    keyAt.insert(key, where);
        };
        const Sohbet& chat = authored->chat;
        note(chat.ozelFonksiyon, content.where(chat.ozelFonksiyon, authored->where));
        for (const CevapSohbet& answer : chat.cevaplar)
            note(answer.ozelFonksiyon, content.where(answer, authored->where));
        for (const QString* mode : {&chat.bottomButtonMod, &chat.bottomButtonMod2, &chat.bottomButtonMod3})
            if (mode->startsWith(kFunctionPrefix))
                note(mode->mid(kFunctionPrefix.size()), content.where(*mode, authored->where));
    }
    // Each problem with the languages it holds in.
    QMap<QString, std::pair<Where, QStringList>> problems;
    const auto tell = [&](const QString& message, const Where& where, const char* language) {
        auto& entry = problems[message];
        entry.first = where;
        entry.second.append(QString::fromUtf8(language));
    };
    for (const Package& package : packagesOf(content)) {
        const bool turkish = package.fileName == u"online.lurova";
        if (!turkish && package.fileName != u"onlineEng.lurova")
            continue;
        const char* language = turkish ? "Turkish" : "English";
        Walk walk(content, package.chats);
        const Reach reach = walk.run();
        for (auto it = walk.byMode().constBegin(); it != walk.byMode().constEnd(); ++it)
            if (!reach.modes.contains(it.key()) && !allowed("mode:" + it.key()))
                tell(QString("the mode '%1' is reached by no chain of answers, hand-backs and menus")
                         .arg(it.key()),
                     modeAt.value(it.key(), content.chatsFolder()), language);
        for (const char* key : kKeys)
            if (walk.carried().contains(QString::fromUtf8(key)) &&
                !reach.keys.contains(QString::fromUtf8(key)) && !allowed(QString("key:") + key))
                tell(QString("the special function '%1' is run by no chat that is reached").arg(key),
                     keyAt.value(QString::fromUtf8(key), content.chatsFolder()), language);
        for (auto it = walk.activityModes().constBegin(); it != walk.activityModes().constEnd(); ++it)
            if (!reach.activities.contains(it.key()) && !allowed("activity:" + it.key()))
                tell(QString("the activity of %1 is opened by no mode that is reached").arg(it.key()),
                     content.asset(it.key())->where, language);
        // Settings entries that compare or count a mode: dead when the mode is never reached.
        const auto entry = [&](const QString& mode, const Where& where, const char* what) {
            if (!mode.isEmpty() && !reach.modes.contains(mode) && !allowed("mode:" + mode))
                tell(QString("the %1 of the mode '%2' is never used: the mode is reached by no chain")
                         .arg(QString::fromUtf8(what), mode),
                     where, language);
        };
        if (const Asset* asset = content.asset("Preferences")) {
            const PreferencesObject& preferences = content.preferences();
            for (const auto& quota : preferences.gunlukModlar)
                entry(quota.mod, content.where(quota.mod, asset->where), "daily quota");
            for (const auto& counter : preferences.counterMods)
                entry(counter.mod, content.where(counter.mod, asset->where), "counter");
        }
        if (const Asset* asset = content.asset("ModUsageStat"))
            for (const auto& stat : static_cast<const ModUsageStat*>(asset->record())->mods)
                entry(stat.mod, content.where(stat.mod, asset->where), "usage statistic");
        if (const Asset* asset = content.asset("CrashHandleData"))
            for (const auto& flow : static_cast<const CrashHandleData*>(asset->record())->modDatas)
                entry(flow.startMod, content.where(flow.startMod, asset->where), "refunded flow");
    }
    for (auto it = problems.constBegin(); it != problems.constEnd(); ++it) {
        const QStringList& languages = it->second;
        report.error(it->first,
                     languages.size() > 1 ? it.key() : QString("%1 in %2").arg(it.key(), languages.first()));
    }
}

} // namespace lurova::content
