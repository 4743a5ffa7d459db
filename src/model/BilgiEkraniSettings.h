// The home screens' settings asset: default online texts, the online readings' texts, how each inbox entry
// kind is shown, the quick-menu cells, the profile fields' explanations and the profile form's warnings.
#pragma once

#include "model/Record.h"
#include "model/Sohbet.h"
#include "platform/Text.h"

#include <QString>

#include <optional>
#include <vector>

namespace lurova {

struct BilgiEkraniSettings {
    // The default contents of the online message lists, as they are uploaded.
    struct KarsilamaMesaji {
        std::vector<QString> karsilamaMesajlari;
        std::vector<QString> duzenlemeMesajlari;
        std::vector<QString> gelenKutusuMesajlari;
        std::vector<QString> falHaklariMesajlari;
        std::vector<QString> karsilamaMesajlariEn;
        std::vector<QString> duzenlemeMesajlariEn;
        std::vector<QString> gelenKutusuMesajlariEn;
        std::vector<QString> falHaklariMesajlariEn;
    };

    // A warning of the notification panel, in both languages.
    struct BilgiEkraniUyari {
        BilgiEkraniUyari() = default;
        BilgiEkraniUyari(QString turkishTitle, QString turkishDescription)
            : title(std::move(turkishTitle)), description(std::move(turkishDescription))
        {}

        // The English texts on an English interface, even when they are empty.
        QString GetTitle(Language language) const { return language == Language::English ? titleEn : title; }
        QString GetDescreption(Language language) const
        {
            return language == Language::English ? descriptionEn : description;
        }

        QString title;
        QString description;
        QString titleEn;
        QString descriptionEn;
    };

    struct Inbox {
        struct EmptyExplanation {
            QString title;
            QString descreption;
        };

        // A range of minutes, from `x` to `y`.
        struct Delay {
            float x = 0;
            float y = 0;
        };

        // How the entries of one mode look and behave in the inbox.
        struct InboxElement {
            QString GetTitle(Language language) const
            {
                return language == Language::English ? titleEn : title;
            }
            QString GetNotReadyText(Language language) const
            {
                return language == Language::English ? notReadyTextEn : notReadyText;
            }

            QString mod;
            QString title;
            QString titleEn;
            QString icon;
            QString backgroundImage;
            QString flare;
            Delay delay;
            QString notReadyText;
            QString notReadyTextEn;
            int priority = 0;
            bool deletable = true;
            bool canUserOpen = true;
            // An unread reading of the mode opens behind its lock, where the mode is locked.
            bool isLockPanelActive = false;
            bool showModIcon = true;
            bool simpleFocusPanel = false;
            int coin = 0;
            bool canAskGpt = false;
            std::vector<QString> coinMods;
        };

        // An element with a gold price names the mode, or lists it among its coin modes.
        bool IsCoinMod(const QString& mod) const;
        // The first element of the mode; null when there is none.
        const InboxElement* elementOf(const QString& mod) const;

        EmptyExplanation emptyExplanation;
        InboxElement defaultElement;
        std::vector<InboxElement> inboxElements;
    };

    struct HizliFalOyun {
        // A cell of the quick fortune and game menu.
        struct Element {
            QString title;
            QString sanaOzelTitle;
            QString mod;
            QString icon;
            QString iconDeactive;
            int energy = 0;
            int kons = 0;
            int falDegeri = 1;
            int indexOffset = 0;
        };

        // The three fields of one tab.
        struct Tab {
            const std::vector<QString>& textBack;
            const QString& color;
            const std::vector<Element>& elements;
        };

        // The tab of a key, "fallar", "oyunlar", "motivasyon" or "astroloji"; nothing for any other key.
        std::optional<Tab> tab(QStringView key) const;

        // Colours are "#RRGGBB" texts; a gradient runs from its first colour to its last.
        Element defaultElement;
        std::vector<QString> fallarTextBack;
        QString fallarColor;
        std::vector<Element> fallar;
        std::vector<QString> oyunlarTextBack;
        QString oyunlarColor;
        std::vector<Element> oyunlar;
        std::vector<QString> motivasyonTextBack;
        QString motivasyonColor;
        std::vector<Element> motivasyon;
        std::vector<QString> astrolojiTextBack;
        QString astrolojiColor;
        std::vector<Element> astroloji;
    };

    // The explanation variants of one profile field, some bound to a condition on a chat variable.
    struct Aciklama {
        // The variants of the interface language.
        const std::vector<QString>& Text(Language language) const
        {
            return language == Language::English ? textEn : text;
        }
        std::vector<QString>& Text(Language language)
        {
            return language == Language::English ? textEn : text;
        }

        std::vector<QString> text;
        std::vector<QString> textEn;
        Sohbet::GerekenDegisken degisken;
    };

    // The explanations of the ten profile fields; the pop-up keeps the variants not shown yet in a state
    // file.
    struct AciklamaPopUpData {
        Array<Aciklama> dogumTarihi;
        Array<Aciklama> cinsiyet;
        Array<Aciklama> medeniDurum;
        Array<Aciklama> meslek;
        Array<Aciklama> dogumSaati;
        Array<Aciklama> dogumYeri;
        Array<Aciklama> burc;
        Array<Aciklama> gezegen;
        Array<Aciklama> yukselen;
        Array<Aciklama> ayburcu;
    };

    KarsilamaMesaji karsilamaMesaji;
    std::vector<QString> onlineFalAciklama;
    std::vector<QString> onlineFalBasariliAciklama;
    std::vector<QString> onlineFalBasarisizAciklama;
    std::vector<QString> onlineFalAciklamaEn;
    std::vector<QString> onlineFalBasariliAciklamaEn;
    std::vector<QString> onlineFalBasarisizAciklamaEn;
    std::vector<QString> dertlesAciklama;
    std::vector<QString> dertlesBasariliAciklama;
    std::vector<QString> dertlesBasarisizAciklama;
    std::vector<QString> dertlesAciklamaEn;
    std::vector<QString> dertlesBasariliAciklamaEn;
    std::vector<QString> dertlesBasarisizAciklamaEn;
    std::vector<QString> onlineRuyaAciklama;
    std::vector<QString> onlineRuyaBasariliAciklama;
    std::vector<QString> onlineRuyaBasarisizAciklama;
    std::vector<QString> onlineRuyaAciklamaEn;
    std::vector<QString> onlineRuyaBasariliAciklamaEn;
    std::vector<QString> onlineRuyaBasarisizAciklamaEn;
    Inbox inbox;
    HizliFalOyun hizliFalOyun;
    AciklamaPopUpData aciklamaPopUp;
    BilgiEkraniUyari genelUyari;
    BilgiEkraniUyari dogumSaatiUyari;
    BilgiEkraniUyari dogumYeriUyari;
    BilgiEkraniUyari cinsiyetUyari;
    BilgiEkraniUyari meslekUyari;
    BilgiEkraniUyari medeniDurumUyari;
    BilgiEkraniUyari dogumAyiUyari;
    BilgiEkraniUyari dogumGunuUyari;
    BilgiEkraniUyari dogumYiliUyari;
    BilgiEkraniUyari yasKucukUyari;
    BilgiEkraniUyari soyisimUyari;
    BilgiEkraniUyari isimUyari;
    BilgiEkraniUyari hesapBaglamaUyari;
    BilgiEkraniUyari profilFotografiBoyutUyari;
    BilgiEkraniUyari profilFotografiDosyaTipiUyari;
};

} // namespace lurova

LUROVA_RECORD(lurova::BilgiEkraniSettings::KarsilamaMesaji, "BilgiEkraniSettings+KarsilamaMesaji",
              karsilamaMesajlari, duzenlemeMesajlari, gelenKutusuMesajlari, falHaklariMesajlari,
              karsilamaMesajlariEn, duzenlemeMesajlariEn, gelenKutusuMesajlariEn, falHaklariMesajlariEn)
LUROVA_RECORD(lurova::BilgiEkraniSettings::BilgiEkraniUyari, "BilgiEkraniSettings+BilgiEkraniUyari", title,
              description, titleEn, descriptionEn)
LUROVA_RECORD(lurova::BilgiEkraniSettings::Inbox::EmptyExplanation,
              "BilgiEkraniSettings+Inbox+EmptyExplanation", title, descreption)
LUROVA_RECORD(lurova::BilgiEkraniSettings::Inbox::Delay, "BilgiEkraniSettings+Inbox+Delay", x, y)
LUROVA_RECORD(lurova::BilgiEkraniSettings::Inbox::InboxElement, "BilgiEkraniSettings+Inbox+InboxElement", mod,
              title, titleEn, icon, backgroundImage, flare, delay, notReadyText, notReadyTextEn, priority,
              deletable, canUserOpen, isLockPanelActive, showModIcon, simpleFocusPanel, coin, canAskGpt,
              coinMods)
LUROVA_RECORD(lurova::BilgiEkraniSettings::Inbox, "BilgiEkraniSettings+Inbox", emptyExplanation,
              defaultElement, inboxElements)
LUROVA_RECORD(lurova::BilgiEkraniSettings::HizliFalOyun::Element, "BilgiEkraniSettings+HizliFalOyun+Element",
              title, sanaOzelTitle, mod, icon, iconDeactive, energy, kons, falDegeri, indexOffset)
LUROVA_RECORD(lurova::BilgiEkraniSettings::HizliFalOyun, "BilgiEkraniSettings+HizliFalOyun", defaultElement,
              fallarTextBack, fallarColor, fallar, oyunlarTextBack, oyunlarColor, oyunlar, motivasyonTextBack,
              motivasyonColor, motivasyon, astrolojiTextBack, astrolojiColor, astroloji)
LUROVA_RECORD(lurova::BilgiEkraniSettings::Aciklama, "BilgiEkraniSettings+Aciklama", text, textEn, degisken)
LUROVA_RECORD(lurova::BilgiEkraniSettings::AciklamaPopUpData, "BilgiEkraniSettings+AciklamaPopUpData",
              dogumTarihi, cinsiyet, medeniDurum, meslek, dogumSaati, dogumYeri, burc, gezegen, yukselen,
              ayburcu)
LUROVA_RECORD(lurova::BilgiEkraniSettings, "BilgiEkraniSettings", karsilamaMesaji, onlineFalAciklama,
              onlineFalBasariliAciklama, onlineFalBasarisizAciklama, onlineFalAciklamaEn,
              onlineFalBasariliAciklamaEn, onlineFalBasarisizAciklamaEn, dertlesAciklama,
              dertlesBasariliAciklama, dertlesBasarisizAciklama, dertlesAciklamaEn, dertlesBasariliAciklamaEn,
              dertlesBasarisizAciklamaEn, onlineRuyaAciklama, onlineRuyaBasariliAciklama,
              onlineRuyaBasarisizAciklama, onlineRuyaAciklamaEn, onlineRuyaBasariliAciklamaEn,
              onlineRuyaBasarisizAciklamaEn, inbox, hizliFalOyun, aciklamaPopUp, genelUyari, dogumSaatiUyari,
              dogumYeriUyari, cinsiyetUyari, meslekUyari, medeniDurumUyari, dogumAyiUyari, dogumGunuUyari,
              dogumYiliUyari, yasKucukUyari, soyisimUyari, isimUyari, hesapBaglamaUyari,
              profilFotografiBoyutUyari, profilFotografiDosyaTipiUyari)
