/*
 * Maps function names, sent by a chat or given directly by a caller, to actions through one static
 * table. run() picks the rows meant for that caller, tries them in the caller's own order and
 * performs the first match. Simple actions go to optional services, while the tarot ones rewrite
 * the settings of the current chat so that they lead to the next mode. A tarot reading depends on
 * order: the menu step and the past card remember their picks, the later cards are chosen against
 * them, and tarotSohbetleri gathers the chats whose texts TarotFaliAyarla finally joins.
 */
#include "chat/SpecialFunctions.h"

#include "chat/ChatManager.h"
#include "core/CurrentPlayerData.h"
#include "platform/Random.h"

#include <QDebug>

namespace lurova {
namespace {

const QString kMod = QStringLiteral("mod");
const QString kInfoMode = QStringLiteral("bilgi ekrani");
const QString kTarotMode = QStringLiteral("tarot modu");
const QString kShareText =
    QStringLiteral("Lurova uygulumasını indir ve geleceğinle ilgili merak ettiklerini öğren!");

// A service that was not supplied is skipped without a message.
void call(const std::function<void()>& action)
{
    if (action)
        action();
}

} // namespace

SpecialFunctions::SpecialFunctions(ChatManager& chat, Services services)
    : m_chat(chat), m_services(std::move(services))
{}

const std::vector<SpecialFunctions::Key>& SpecialFunctions::table()
{
    using S = SpecialFunctions;
    // All three pages that are left for store the same mode, and only when a chat asked; a direct
    // call leaves the mode as it was.
    const auto leave = [](Page page) {
        return [page](S& self, const QString&, bool fromChat) {
            if (fromChat)
                self.m_chat.services().playerData.AddElementToChatVariableList(kMod, kInfoMode);
            self.leaveFor(page);
        };
    };
    // The row keeps a pointer to the member rather than the address text, so a link that is set
    // after the table was built still counts.
    const auto open = [](QString Links::*link) {
        return [link](S& self, const QString& key, bool) {
            const QString& url = self.links.*link;
            if (!self.m_services.openUrl || url.isEmpty() || !self.m_services.openUrl(url))
                qWarning().noquote() << "No page was opened for" << key;
        };
    };
    const auto card = [](QString wanted, QString TarotModes::*pickMode) {
        return [wanted, pickMode](S& self, const QString&, bool) {
            self.singleCard(wanted, self.tarot.*pickMode);
        };
    };
    // The table is built once and shared by every instance, which is why the actions receive the
    // object as an argument and capture nothing of it. Of the two numbers in a row, 0 leaves the
    // row out for one of the callers.
    static const std::vector<Key> keys{
        {"uygulamayı değerlendir", 1, 1, Match::exact, Match::exact, open(&Links::rate)},
        {"uygulamadn çık", 2, 2, Match::exact, Match::exact,
         [](S& self, const QString&, bool) { call(self.m_services.quit); }},
        {"ilk geliş tamamlandı", 3, 3, Match::exact, Match::exact,
         [](S& self, const QString&, bool) { self.IlkGelisTamam(); }},
        {"bilgi ekranina git", 4, 4, Match::exact, Match::exact, leave(Page::info)},
        {"gelen kutusuna git", 5, 7, Match::exact, Match::exact, leave(Page::inbox)},
        {"fal haklarina git", 6, 8, Match::exact, Match::exact, leave(Page::fortuneRights)},
        {"kahve fali video", 7, 0, Match::exact, Match::exact,
         [](S& self, const QString&, bool) { call(self.m_services.coffeeBackground); }},
        {"tarot falı ayarla", 8, 0, Match::exact, Match::exact,
         [](S& self, const QString&, bool) { self.TarotFaliAyarla(); }},
        {tarotMenuButonDegiskenleriAyarla, 9, 0, Match::exact, Match::exact,
         [](S& self, const QString&, bool) {
             if (self.m_chat.flow().sohbet)
                 self.TarotMenuButonlarDegiskenleriAyarla(*self.m_chat.flow().sohbet);
         }},
        {"tarot geçmiş sohbeti başlat", 10, 0, Match::exact, Match::exact,
         [](S& self, const QString&, bool) { self.TarotGecmisBaslat(); }},
        {"tarot şimdi sohbeti başlat", 11, 0, Match::exact, Match::exact,
         [](S& self, const QString&, bool) { self.TarotSimdiBaslat(); }},
        {"tarot gelecek sohbeti başlat", 12, 0, Match::exact, Match::exact,
         [](S& self, const QString&, bool) { self.TarotGelecekBaslat(); }},
        {"tarot günün kartı sohbeti başlat", 13, 0, Match::exact, Match::exact,
         card("günün kartı", &TarotModes::tarotGununKartiSecModu)},
        {"tarot aşk kartı sohbeti başlat", 14, 0, Match::exact, Match::exact,
         card("aşk kartı", &TarotModes::tarotAskKartiSecModu)},
        {"tarot dilek kartı sohbeti başlat", 15, 0, Match::exact, Match::exact,
         card("dilek kartı", &TarotModes::tarotDilekKartiSecModu)},
        {"tarot tüm sohbeti başlat", 16, 0, Match::exact, Match::exact,
         [](S& self, const QString&, bool) { self.TarotGecmisBaslat(); }},
        {"quality update", 17, 0, Match::exact, Match::exact,
         [](S& self, const QString&, bool) { self.UpdateGyroCameraQualityState(); }},
        {"hizlandir", 18, 5, Match::contains, Match::contains,
         [](S& self, const QString& key, bool) { self.SpeedUpSpesificFortune(key); }},
        {"gunluk hak sifirla", 19, 6, Match::contains, Match::exact,
         [](S& self, const QString&, bool) { self.ResetDailyFortuneData(); }},
        {"store", 0, 9, Match::exact, Match::exact,
         [](S& self, const QString&, bool) {
             // The page is opened first, then the chat's flag is switched on, whether or not a
             // store service exists.
             call(self.m_services.openStore);
             self.m_chat.setOtomatikOdak(true);
         }},
        {"chat wallpaper ayarla", 0, 10, Match::exact, Match::exact,
         [](S& self, const QString&, bool) {
             // Toggles between two values: "video" becomes "gyro", and anything else, an unset
             // value included, becomes "video". It is stored before the callback, so a listener
             // that reads it gets the new one.
             CurrentPlayerData& store = self.m_chat.services().playerData;
             store.AddElementToChatVariableList(
                 "wallpaper tipi",
                 store.GetChatVariableValue("wallpaper tipi") != "video" ? "video" : "gyro");
             call(self.m_services.wallpaperChanged);
         }},
        {"paylas", 20, 11, Match::exact, Match::exact,
         [](S& self, const QString&, bool) { self.ShareOnGeneral(); }},
        {"takip et facebook", 21, 12, Match::exact, Match::exact, open(&Links::facebook)},
        {"takip et twitter", 22, 13, Match::exact, Match::exact, open(&Links::twitter)},
        {"takip et instagram", 23, 14, Match::exact, Match::exact, open(&Links::instagram)},
        {"takip et tiktok", 24, 15, Match::exact, Match::exact, open(&Links::tiktok)},
    };
    return keys;
}

void SpecialFunctions::run(const QString& fonksiyon, bool chat)
{
    // Stops early because an empty name is no request; a name that matches no row also ends
    // without effect.
    if (fonksiyon.isEmpty())
        return;
    std::vector<const Key*> ordered;
    for (const Key& key : table())
        if ((chat ? key.chatOrder : key.bottomOrder) > 0)
            ordered.push_back(&key);
    // No two rows share a number above 0 for the same caller, so the result is definite although
    // std::sort is not stable.
    std::sort(ordered.begin(), ordered.end(), [chat](const Key* a, const Key* b) {
        return chat ? a->chatOrder < b->chatOrder : a->bottomOrder < b->bottomOrder;
    });
    for (const Key* key : ordered) {
        const Match match = chat ? key->chatMatch : key->bottomMatch;
        // A contains match lets a name carry an argument: "hizlandir=tarot" reaches its row, and
        // the action gets the full text to split. The order matters here, since such a row could
        // also match longer names.
        if (match == Match::exact ? fonksiyon == key->key : fonksiyon.contains(key->key)) {
            key->action(*this, fonksiyon, chat);
            return;
        }
    }
}

void SpecialFunctions::OzelFonksiyonlar()
{
    if (const SharedChat& chat = m_chat.flow().sohbet)
        run(chat->ozelFonksiyon, true);
}

void SpecialFunctions::OzelFonksiyonlar(const QString& fonksiyon)
{
    run(fonksiyon, false);
}

void SpecialFunctions::IlkGelisTamam()
{
    // The flag is set before the save so that the saved record includes it.
    m_chat.services().playerData.datas().dahaOnceGeldi = true;
    call(m_services.savePlayer);
}

void SpecialFunctions::leaveFor(Page page)
{
    // The chat is closed before the page is shown, and it closes even if no page service was
    // supplied.
    m_chat.SetDeactive();
    if (m_services.showPage)
        m_services.showPage(page);
}

void SpecialFunctions::SpeedUpSpesificFortune(const QString& functionName)
{
    // "hizlandir=tarot" gives the mode "tarot". Without "=" nothing happens, and text after a
    // second "=" is ignored. The mode is compared as it stands, so spaces around it would prevent
    // a match.
    const QStringList parts = functionName.split('=');
    if (parts.size() < 2)
        return;
    const QString mode = parts[1];
    auto& lists = m_chat.services().playerData.datas().renderedTexts;
    const auto inbox = std::find_if(lists.begin(), lists.end(),
                                    [](const RenderedText& list) { return list.name == "son5Metin"; });
    if (inbox == lists.end())
        return;
    // This is a reference, so the sort below also reorders the stored list.
    auto& entries = inbox->renderedTexts;
    // Entries may be empty in a stored record; they sort first and are never chosen.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        // An empty entry counts as time 0 to keep the comparison consistent. Equal times keep
        // their order, so the later one of them is met first in the backward walk.
        return (a ? a->uIInformation.firstTimeStamp : 0) < (b ? b->uIInformation.firstTimeStamp : 0);
    });
    // Walks from the newest entry back and speeds up one at most. With times 10, 20 and 30, where
    // the last has a showTimeStamp of 0, the entry at 20 is taken if its mode fits.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        if (*entry && (*entry)->uIInformation.showTimeStamp != 0 && (*entry)->mod == mode) {
            ++(*entry)->speedUpTimes;
            return;
        }
}

void SpecialFunctions::ResetDailyFortuneData()
{
    m_chat.services().playerData.datas().bugunGelenMods.clear();
}

void SpecialFunctions::ShareOnGeneral()
{
    // Without a share service the result is simply "not shared".
    const bool shared = m_services.share && m_services.share(links.storeTitle, kShareText, links.store);
    // The desktop has no share sheet: what is shared goes to the clipboard, and the log says only that.
    qInfo().noquote() << (shared ? QStringLiteral("Share result: Shared, selected app: clipboard")
                                 : QStringLiteral("Share result: Not shared, selected app: none"));
}

void SpecialFunctions::UpdateGyroCameraQualityState()
{
    // The value "normal" is what reports true; every other value, an unset one included, reports
    // false.
    const bool high = m_chat.services().playerData.GetChatVariableValue("kalite") == "normal";
    if (m_services.qualityChanged)
        m_services.qualityChanged(high);
}

void SpecialFunctions::TarotMenuButonlarDegiskenleriAyarla(OnlineSohbetData& sohbet)
{
    Random& random = m_chat.services().random;
    // The table holds pointers to the lists, so nothing is copied. "tümü" shares the list of
    // "geçmiş" because a full reading begins with the past card.
    const std::vector<std::pair<QString, std::vector<TarotCardMod>*>> lists{
        {"geçmiş", &tarot.tarotGecmisModlari},      {"şimdi", &tarot.tarotSimdiModlari},
        {"gelecek", &tarot.tarotGelecekModlari},    {"günün kartı", &tarot.tarotGununKartiModlari},
        {"aşk kartı", &tarot.tarotAskKartiModlari}, {"dilek kartı", &tarot.tarotDilekKartiModlari},
        {"tümü", &tarot.tarotGecmisModlari},
    };
    for (OnlineCevapSohbetData& answer : sohbet.cevaplar) {
        for (const auto& setting : answer.ayarlananDegiskenler) {
            if (setting.degiskenAdi != kTarotMode)
                continue;
            const auto found = std::find_if(lists.begin(), lists.end(), [&](const auto& entry) {
                return entry.first == setting.degiskenDegeri;
            });
            if (found == lists.end())
                continue;
            // The value is copied because the setting lives in the vector that is replaced below.
            const QString value = setting.degiskenDegeri;
            Sohbet::AyarlanacakDegisken tarotMode;
            tarotMode.degiskenAdi = kTarotMode;
            tarotMode.degiskenDegeri = value;
            // The answer's other settings are dropped. The tarot setting itself is kept, so a
            // later run on the same answer finds it again and draws anew. If the list has no
            // modes, it stays the only setting.
            std::vector<Sohbet::AyarlanacakDegisken> replaced{tarotMode};
            if (!found->second->empty()) {
                Sohbet::AyarlanacakDegisken pick;
                pick.degiskenAdi = kMod;
                pick.degiskenDegeri = random.pick(*found->second).mod;
                // Only a full reading remembers the pick, which TarotGecmisBaslat and
                // TarotSimdiBaslat then use to rule out modes.
                if (value == "tümü")
                    tarot.sonSecilenGecmisTarotKartiModu = pick.degiskenDegeri;
                replaced.push_back(pick);
            }
            answer.ayarlananDegiskenler = std::move(replaced);
            // The loop must end here, since its iterators belong to the vector that was just
            // replaced.
            break;
        }
    }
}

void SpecialFunctions::TarotFaliAyarla()
{
    const SharedChat& chat = m_chat.flow().sohbet;
    if (!chat)
        return;
    QString joined;
    // Takes the first text of each card in the order the chats were gathered, with a blank line
    // after each. Cards without a text are passed over, and with no cards at all the chat gets one
    // empty text.
    for (const SharedChat& card : tarotSohbetleri)
        if (card && !card->aciklamalar.empty())
            joined += card->aciklamalar.front() + "\n\n";
    chat->aciklamalar = {joined};
}

namespace {

// The result is a complete list with a single entry, so assigning it discards whatever settings
// the chat had.
std::vector<Sohbet::AyarlanacakDegisken> modeSetting(const QString& mode)
{
    Sohbet::AyarlanacakDegisken setting;
    setting.degiskenAdi = kMod;
    setting.degiskenDegeri = mode;
    return {setting};
}

} // namespace

void SpecialFunctions::singleCard(const QString& wanted, const QString& pickMode)
{
    const SharedChat chat = m_chat.flow().sohbet;
    if (!chat)
        return;
    // If the player asked for just this card, the chat leads to the card's own pick mode and
    // starts a new list. Otherwise it counts as part of a full reading: it leads to
    // tarotTumuKartSecModu and joins the cards already gathered.
    const bool asked = m_chat.services().playerData.GetChatVariableValue(kTarotMode) == wanted;
    chat->ayarlananDegiskenler = modeSetting(asked ? pickMode : tarot.tarotTumuKartSecModu);
    if (asked)
        tarotSohbetleri = {chat};
    else
        tarotSohbetleri.push_back(chat);
}

void SpecialFunctions::TarotGecmisBaslat()
{
    const SharedChat chat = m_chat.flow().sohbet;
    if (!chat)
        return;
    // A past card asked for alone only leads to its pick mode. Any other value, such as "tümü",
    // goes on to choose the present card's mode here.
    if (m_chat.services().playerData.GetChatVariableValue(kTarotMode) == "geçmiş") {
        chat->ayarlananDegiskenler = modeSetting(tarot.tarotGecmisKartiSecModu);
    } else {
        // A copy is shuffled, so the stored order stays. Taking the first allowed entry of a
        // shuffled list is a random choice among the allowed ones: if X excludes the past pick and
        // Y does not, Y is chosen wherever it lands.
        auto present = tarot.tarotSimdiModlari;
        m_chat.services().random.shuffle(present);
        const auto free = std::find_if(present.begin(), present.end(), [&](const TarotCardMod& mode) {
            const auto& excluded = mode.excludedMods;
            return std::find(excluded.begin(), excluded.end(), tarot.sonSecilenGecmisTarotKartiModu) ==
                   excluded.end();
        });
        // If every mode is excluded, the chat gets an empty mode and the remembered present pick
        // stays as it was.
        const QString next = free == present.end() ? QString() : free->mod;
        if (free != present.end())
            tarot.sonSecilenSimdiTarotKartiModu = next;
        chat->ayarlananDegiskenler = modeSetting(next);
    }
    // The past card opens the reading, so cards from an earlier one are discarded here.
    tarotSohbetleri = {chat};
}

void SpecialFunctions::TarotSimdiBaslat()
{
    const SharedChat chat = m_chat.flow().sohbet;
    if (!chat)
        return;
    // Asked for alone, the present card starts its own list; in a full reading it is appended at
    // the end, behind the past card.
    if (m_chat.services().playerData.GetChatVariableValue(kTarotMode) == "şimdi") {
        chat->ayarlananDegiskenler = modeSetting(tarot.tarotSimdiKartiSecModu);
        tarotSohbetleri = {chat};
        return;
    }
    auto future = tarot.tarotGelecekModlari;
    m_chat.services().random.shuffle(future);
    // A future mode has to be compatible with both earlier picks, so TarotGecmisBaslat must have
    // run before for the present one to be current.
    const auto free = std::find_if(future.begin(), future.end(), [&](const TarotCardMod& mode) {
        const auto& excluded = mode.excludedMods;
        return std::find(excluded.begin(), excluded.end(), tarot.sonSecilenSimdiTarotKartiModu) ==
                   excluded.end() &&
               std::find(excluded.begin(), excluded.end(), tarot.sonSecilenGecmisTarotKartiModu) ==
                   excluded.end();
    });
    // If no mode is free, the chat keeps the settings it came with.
    if (free != future.end())
        chat->ayarlananDegiskenler = modeSetting(free->mod);
    tarotSohbetleri.push_back(chat);
}

void SpecialFunctions::TarotGelecekBaslat()
{
    // In a full reading this card chooses no further mode by itself; singleCard sends the chat on
    // to tarotTumuKartSecModu.
    singleCard("gelecek", tarot.tarotGelecekKartiSecModu);
}

} // namespace lurova
