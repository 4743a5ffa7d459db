// The named actions that chats, answers and the bottom buttons trigger with a text key: leaving for a page of
// the home screen, outside pages and sharing, the first visit, speed-up and reset of readings, and the tarot
// steps that rewrite the shown chat. One table holds the keys with their order for each caller.
#pragma once

#include "model/OnlineSohbetData.h"

#include <QString>

#include <functional>
#include <vector>

namespace lurova {

class ChatManager;

class SpecialFunctions {
public:
    // The home screen's pages that a key leaves the chat for.
    enum class Page { info, inbox, fortuneRights };

    // The card-pick modes of the tarot reading and the modes each card may hand over to.
    struct TarotCardMod {
        QString mod;
        std::vector<QString> excludedMods;
    };
    struct TarotModes {
        std::vector<TarotCardMod> tarotGecmisModlari, tarotSimdiModlari, tarotGelecekModlari,
            tarotGununKartiModlari, tarotAskKartiModlari, tarotDilekKartiModlari;
        QString tarotGecmisKartiSecModu, tarotSimdiKartiSecModu, tarotGelecekKartiSecModu,
            tarotGununKartiSecModu, tarotAskKartiSecModu, tarotDilekKartiSecModu, tarotTumuKartSecModu;
        QString sonSecilenGecmisTarotKartiModu, sonSecilenSimdiTarotKartiModu;
    };

    // What the actions reach outside the chat; an empty one does nothing.
    struct Services {
        std::function<void(Page)> showPage;
        // True when a page was opened.
        std::function<bool(const QString& url)> openUrl;
        // True when the content was really handed on.
        std::function<bool(const QString& subject, const QString& text, const QString& url)> share;
        std::function<void()> quit;
        std::function<void()> openStore;
        std::function<void()> wallpaperChanged;
        std::function<void(bool high)> qualityChanged;
        std::function<void()> coffeeBackground;
        std::function<void()> savePlayer;
    };

    struct Links {
        QString rate, store, storeTitle, facebook, twitter, instagram, tiktok;
    };

    static inline const QString tarotMenuButonDegiskenleriAyarla =
        QStringLiteral("tarot menü sohbet değişkenleri ayarla");
    static inline const QString kFunctionPrefix = QStringLiteral("fonksiyon:");

    SpecialFunctions(ChatManager& chat, Services services);

    // The shown chat's key, run when its bubbles start.
    void OzelFonksiyonlar();
    void setShowPage(std::function<void(Page)> showPage) { m_services.showPage = std::move(showPage); }
    void setCoffeeBackground(std::function<void()> background)
    {
        m_services.coffeeBackground = std::move(background);
    }
    void setQualityChanged(std::function<void(bool)> changed)
    {
        m_services.qualityChanged = std::move(changed);
    }
    void setOpenStore(std::function<void()> open) { m_services.openStore = std::move(open); }
    void setWallpaperChanged(std::function<void()> changed)
    {
        m_services.wallpaperChanged = std::move(changed);
    }
    // A bottom button's key.
    void OzelFonksiyonlar(const QString& fonksiyon);

    void IlkGelisTamam();
    void leaveFor(Page page);
    void SpeedUpSpesificFortune(const QString& functionName);
    void ResetDailyFortuneData();
    void ShareOnGeneral();
    void UpdateGyroCameraQualityState();
    void TarotMenuButonlarDegiskenleriAyarla(OnlineSohbetData& sohbet);
    void TarotFaliAyarla();
    void TarotGecmisBaslat();
    void TarotSimdiBaslat();
    void TarotGelecekBaslat();
    void singleCard(const QString& wanted, const QString& pickMode);

    TarotModes tarot;
    Links links;
    // The chats whose first texts make the tarot reading, in card order.
    ChatCollection tarotSohbetleri;

private:
    enum class Match { exact, contains };
    struct Key {
        QString key;
        int chatOrder;   // 0 when the chat does not know it
        int bottomOrder; // 0 when the bottom buttons do not know it
        Match chatMatch;
        Match bottomMatch;
        std::function<void(SpecialFunctions&, const QString& key, bool fromChat)> action;
    };
    static const std::vector<Key>& table();
    void run(const QString& fonksiyon, bool chat);

    ChatManager& m_chat;
    Services m_services;
};

} // namespace lurova
