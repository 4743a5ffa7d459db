// The authored chat and answer, and the small records and enumerations that authored and packaged chats
// share.
#pragma once

#include "model/ChatDegiskeni.h"
#include "model/Record.h"
#include "platform/Text.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace lurova {

// Sohbet and CevapSohbet refer to each other. The answer holds parts of Sohbet by value, so Sohbet
// has to be defined first and can know the answer only by name.
struct CevapSohbet;
// Enough for a return type; code that calls GetOnlineData needs the full definition from its own
// header.
struct OnlineSohbetData;

// The colour of a persona bubble or of an answer's frame.
enum class BubbleColor { color1, color2, color3, color4, color5 };

// The reward of a rewarded advert: an amount of gold or of diamonds.
struct RewardItem {
    enum class Item { energy, konsantrasyon };

    // A whole number, while the prices of answers in EnerjiKonsantrasyon are floats.
    int amount = 0;
    Item item = Item::energy;
};

// Plain data with a default for every field, so a new chat can be filled in piece by piece.
// Copying one copies its answers and texts, but the chats behind its shared pointers stay common
// to both copies: a change made through one shows in the other.
struct Sohbet {
    enum class SohbetOnceligi { normal, ilk_1, son, ilk_2 };
    enum class contentPhotoLocation {
        ayriBalondaBasta,
        ayriBalondaSonda,
        balonIcindeBasta,
        balonIcindeSonda
    };
    enum class GlowEffectColor { yok, kirmizi, yesil, mavi, turuncu, mor };
    enum class typeOfAnswerBubble { altAlta, yanYana };
    enum class sayacTipiEnum { gorunmez, textEkranda, bar, balonIciGolge, barVeEkrandaText };
    enum class sohbetTekrarlama { surekli, sonrakiAcilista, sonrakiGun, unutunca, tekSefer };

    struct SohbetSoundData {
        QString id;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool showPauseButton = true;
    };

    struct Ad {
        enum class Type { yok, rewarded, interstatial };
        enum class Placement { sohbettenOnce, sohbettenSonra };

        // This field alone says whether there is an advert. Placement has no value for "none", so
        // it reads sohbettenOnce even in a chat without one.
        Type type = Type::yok;
        Placement placement = Placement::sohbettenOnce;
        RewardItem odul;
    };

    // A chat variable to write, and how to combine it with the value already stored.
    struct AyarlanacakDegisken {
        enum class Islem { esitleme, toplama, cikartma, carpma, bolme };

        // The constructor below suppresses the implicit default one; without this line an empty
        // record could not be created and then filled in.
        AyarlanacakDegisken() = default;
        // With two arguments the value is simply assigned. Values are text whatever the operation,
        // so a number is passed as "5".
        AyarlanacakDegisken(QString name, QString value, Islem operation = Islem::esitleme)
            : degiskenAdi(std::move(name)), degiskenDegeri(std::move(value)), islem(operation)
        {}

        QString degiskenAdi;
        QString degiskenDegeri;
        Islem islem = Islem::esitleme;
    };

    // A condition on a chat variable; the stored value stands on the left of the comparison.
    struct GerekenDegisken {
        enum class Kontrol { esit, esitDegil, buyuk, kucuk, buyukEsit, kucukEsit };

        GerekenDegisken() = default;
        // With two arguments the condition tests for equality. Since the stored value is on the
        // left, buyuk with "5" asks for a stored value above 5: 6 meets it and 5 does not, while
        // buyukEsit accepts both.
        GerekenDegisken(QString name, QString value, Kontrol comparison = Kontrol::esit)
            : degiskenAdi(std::move(name)), degiskenDegeri(std::move(value)), kontrol(comparison)
        {}

        QString degiskenAdi;
        QString degiskenDegeri;
        Kontrol kontrol = Kontrol::esit;
    };

    // Pictures are held by their names in the image registry.
    struct ContentImage {
        QString imageId;
        QString gifId;
        QString bubblePhoto;
        QString image;
        Array<QString> additionalImages;
    };

    struct Scratch {
        enum class KazimaModuEnum { kapali, panel, quiz };

        KazimaModuEnum kazimaTipi = KazimaModuEnum::kapali;
        QString image;
        QString imageId;
        QString gifId;
        int kazimaOrani = 50;
        int kazimaSonuBekleme = 2;
        QString kazimaModu;
        // A pointer because a Sohbet holds a Scratch by value, and a Scratch with a Sohbet inside
        // it would have no finite size. Null until a chat is set.
        std::shared_ptr<Sohbet> kazimaSohbeti;
    };

    // The same text GetSohbetId returns for an empty id, so its callers cannot tell an unset id
    // from an empty one. Chats without an id all share it, which makes it no use as a unique key.
    QString idIndex = QStringLiteral("-1");
    SohbetOnceligi oncelik = SohbetOnceligi::normal;
    sohbetTekrarlama tekrarlama = sohbetTekrarlama::surekli;
    BubbleColor bubbleColor = BubbleColor::color1;
    ContentImage contentImage;
    SohbetSoundData soundData;
    QString videoDataName;
    Ad reklam;
    QString contentPhoto;
    QString contentPhotoId;
    QString gifId;
    contentPhotoLocation fotografKonum = contentPhotoLocation::ayriBalondaBasta;
    QString ozelFonksiyon;
    // Starts with one empty text, not as an empty list: size() is 1 on a new chat, and
    // push_back("x") gives "", "x". Assign the whole list or overwrite the first element to
    // replace the blank.
    std::vector<QString> aciklama{QString()};
    // Absent and present but empty mean the same to GetOnlineData, which then uses aciklama. The
    // two lists need not be of equal length, since one replaces the other as a whole and not text
    // by text.
    std::optional<std::vector<QString>> aciklamaEng;
    bool aciklamaBalonuYok = false;
    bool yeniFocusPaneliKullan = false;
    GlowEffectColor parlamaRengi = GlowEffectColor::yok;
    float parlamaSuresi = 1;
    std::vector<QString> birlestirilecekModlar;
    int gostermeSansi = 100;
    // A vector member may be declared while its element type is still incomplete, but working with
    // the elements needs the full CevapSohbet. Code that does so belongs after that definition, as
    // in Sohbet.cpp.
    std::vector<CevapSohbet> cevaplar;
    bool tepkiBalonuYok = false;
    typeOfAnswerBubble balonTipi = typeOfAnswerBubble::altAlta;
    std::vector<AyarlanacakDegisken> ayarlananDegiskenler;
    // The order matters to Mod(): with two conditions named "mod", first "a" and then "b", it
    // returns "a".
    std::vector<GerekenDegisken> gerekliDegiskenler;
    std::vector<QString> sohbetArkaplani;
    int arkaplanDelay = 0;
    QString sohbetHakkiMod;
    int sohbetHakki = 0;
    QString yokSayDegiskeni;
    // Null when there is no such chat, so test it before use. This and the other chat pointers own
    // what they point to: a chat that can be reached from itself through them would keep its own
    // count above zero and never be freed.
    std::shared_ptr<Sohbet> yokSayilmaSohbeti;
    int sayac = 0;
    bool sayaSonuAnaMenuyeGit = false;
    QString sayacModu;
    std::shared_ptr<Sohbet> sayacSohbeti;
    sayacTipiEnum sayacTipi = sayacTipiEnum::gorunmez;
    QString sohbetBitimModu;
    bool sohbetBititmindeAnamenuyeDon = true;
    bool anaMenuyeGitButonuOlustur = true;
    float sohbetEnerjisi = 0;
    float sohbetKonsantrasyonu = 0;
    // On by default, although the button modes, texts and icons below all start empty. There is
    // one such flag for the three sets of button fields.
    bool bottomButtonActive = true;
    // The three sets come in the order 2, unnumbered, 3. The LUROVA_RECORD list of Sohbet keeps
    // that order too, so take care not to sort only one of them.
    QString bottomButtonMod2;
    QString bottomButtonText2;
    QString bottomButtonTextEng2;
    QString bottomButtonIcon2;
    bool bottomButtonReverse2 = false;
    QString bottomButtonMod;
    QString bottomButtonText;
    QString bottomButtonTextEng;
    QString bottomButtonIcon;
    bool bottomButtonReverse = false;
    QString bottomButtonMod3;
    QString bottomButtonText3;
    QString bottomButtonTextEng3;
    QString bottomButtonIcon3;
    bool bottomButtonReverse3 = false;
    GlowEffectColor bottomButtonGlowColor = GlowEffectColor::yok;
    // Starts at 0, unlike parlamaSuresi, which starts at 1; a glow colour set without a duration
    // therefore keeps 0.
    float bottomButtonGlowDuration = 0;
    Scratch kazima;
    bool otomatikOdak = false;
    bool metniKaydet = false;

    // `idIndex`, or "-1" when it is empty.
    QString GetSohbetId() const;
    // The value of the first condition named "mod"; "" when there is none.
    QString Mod() const;
    // True when at least one answer has the function; the chat's own ozelFonksiyon plays no part,
    // and a chat without answers gives false. Both tests can hold for one chat through different
    // answers, but never through the same answer, as the two sets of names do not overlap.
    bool IsPhotographMode() const;
    bool IsFilePickerMode() const;

    // The run-time record of a built-in chat, with the Turkish texts.
    OnlineSohbetData GetOnlineData() const;
    // The same in the interface language: English texts where the chat has them, the Turkish ones otherwise.
    OnlineSohbetData GetOnlineData(Language language) const;
};

// An authored follow-up chat; kept with its answer for authoring, never converted.
struct TakipSohbeti {
    // Has the same name as the enumeration in Sohbet but another order: SONDA comes first here,
    // and Basta there. Convert by name, because a cast through the number would swap the two
    // positions.
    enum class contentPhotoLocation {
        ayriBalonSONDA,
        ayriBalonBASTA,
        balonunIcindeSONDA,
        balonunIcindeBASTA
    };
    using sohbetTekrarlama = Sohbet::sohbetTekrarlama;

    // Starts empty, whereas the idIndex of a Sohbet starts as "-1".
    QString id;
    QString contentPhoto;
    contentPhotoLocation fotografKonumu = contentPhotoLocation::ayriBalonSONDA;
    Array<QString> aciklama;
    int gostermeSansi = 100;
    // CevapSohbet is still incomplete here and cannot be moved up, because it holds an optional
    // TakipSohbeti by value. Array therefore has to accept an incomplete element type.
    Array<CevapSohbet> cevaplar;
    Array<ChatDegiskeni> gerekenDegiskenler;
    sohbetTekrarlama tekrarlama = sohbetTekrarlama::surekli;
    bool sohbetBititmindeAnamenuyeDon = true;
    bool anaMenuyeGitButonuOlustur = true;
};

// One answer of a chat. It is defined last because it contains a Sohbet::ContentImage and an
// optional TakipSohbeti, and both must be complete by then.
struct CevapSohbet {
    enum class contentPhotoLocation { basta, sonda };

    // The gold and diamond price of an answer.
    struct EnerjiKonsantrasyon {
        float enerji = 0;
        float kons = 0;
    };

    std::vector<QString> cevapVaryasyonlari;
    // A plain list, unlike aciklamaEng in Sohbet: an answer without English texts is an empty list
    // here, not an absent value.
    std::vector<QString> cevapVaryasyonlariEng;
    Sohbet::ContentImage contentImage;
    QString contentPhoto;
    QString contentPhotoId;
    QString gifId;
    BubbleColor frameColor = BubbleColor::color1;
    bool hasShadow = true;
    bool textOnTop = true;
    contentPhotoLocation fotografKonum = contentPhotoLocation::basta;
    std::vector<ChatDegiskeni> ayarlanacakDegiskenler;
    std::vector<ChatDegiskeni> secenekDegiskenleri;
    EnerjiKonsantrasyon gerekenEnerjiKons;
    // Absent and zero differ: without a value there is no overwrite, while a value of 0 and 0 is
    // an overwrite with zero prices. It is stored beside gerekenEnerjiKons and leaves that field
    // as it is.
    std::optional<EnerjiKonsantrasyon> uIEnerjiKonsOverwrite;
    bool reklamGoster = false;
    bool showRewarded = false;
    // Easily confused with ayarlanacakDegiskenler above, which holds ChatDegiskeni records. The
    // entries here carry an operation as well, so the two lists cannot be exchanged for one
    // another.
    std::vector<Sohbet::AyarlanacakDegisken> ayarlananDegiskenler;
    std::vector<Sohbet::GerekenDegisken> gerekliDegiskenler;
    // Null when no chat is set. Copies of the answer point to the same chat instead of getting
    // their own.
    std::shared_ptr<Sohbet> sonrakiSohbetHavuzu;
    std::optional<TakipSohbeti> takipSohbeti;
    // Compared as a whole by the two functions below, so case, spaces and Turkish letters must
    // match exactly. An empty value matches neither of them.
    QString ozelFonksiyon;
};

// The special functions of answers that open the camera, or the gallery for a photo reading.
bool isPhotographFunction(const QString& ozelFonksiyon);
// True for any of four names, one of which is for online use; the camera name is not among them.
bool isFilePickerFunction(const QString& ozelFonksiyon);

// The id of an animated picture in an embedding address; other addresses come back unchanged.
QString GetGifIdFromUrl(const QString& url);

} // namespace lurova

// The lists from here to the end repeat the enumerators and fields above in the order of their
// declaration, so a member that is added, renamed or removed there needs the same change here. The
// quoted type names join nested types with "+" and cannot be derived from the C++ names:
// BubbleColor stands directly in the namespace but is listed under OnlineSohbetData.
LUROVA_ENUM(lurova::BubbleColor, "OnlineSohbetData+BubbleColor", color1, color2, color3, color4, color5)
LUROVA_ENUM(lurova::RewardItem::Item, "AdManager+RewardItem+Item", energy, konsantrasyon)
LUROVA_RECORD(lurova::RewardItem, "AdManager+RewardItem", amount, item)

LUROVA_ENUM(lurova::Sohbet::SohbetOnceligi, "Sohbet+SohbetOnceligi", normal, ilk_1, son, ilk_2)
LUROVA_ENUM(lurova::Sohbet::contentPhotoLocation, "Sohbet+contentPhotoLocation", ayriBalondaBasta,
            ayriBalondaSonda, balonIcindeBasta, balonIcindeSonda)
LUROVA_ENUM(lurova::Sohbet::GlowEffectColor, "Sohbet+GlowEffectColor", yok, kirmizi, yesil, mavi, turuncu,
            mor)
LUROVA_ENUM(lurova::Sohbet::typeOfAnswerBubble, "Sohbet+typeOfAnswerBubble", altAlta, yanYana)
LUROVA_ENUM(lurova::Sohbet::sayacTipiEnum, "Sohbet+sayacTipiEnum", gorunmez, textEkranda, bar, balonIciGolge,
            barVeEkrandaText)
LUROVA_ENUM(lurova::Sohbet::sohbetTekrarlama, "Sohbet+sohbetTekrarlama", surekli, sonrakiAcilista, sonrakiGun,
            unutunca, tekSefer)
LUROVA_ENUM(lurova::Sohbet::Ad::Type, "Sohbet+Ad+Type", yok, rewarded, interstatial)
LUROVA_ENUM(lurova::Sohbet::Ad::Placement, "Sohbet+Ad+Placement", sohbettenOnce, sohbettenSonra)
LUROVA_ENUM(lurova::Sohbet::AyarlanacakDegisken::Islem, "Sohbet+AyarlanacakDegisken+Islem", esitleme, toplama,
            cikartma, carpma, bolme)
LUROVA_ENUM(lurova::Sohbet::GerekenDegisken::Kontrol, "Sohbet+GerekenDegisken+Kontrol", esit, esitDegil,
            buyuk, kucuk, buyukEsit, kucukEsit)
LUROVA_ENUM(lurova::Sohbet::Scratch::KazimaModuEnum, "Sohbet+Scratch+KazimaModuEnum", kapali, panel, quiz)
LUROVA_ENUM(lurova::TakipSohbeti::contentPhotoLocation, "TakipSohbeti+contentPhotoLocation", ayriBalonSONDA,
            ayriBalonBASTA, balonunIcindeSONDA, balonunIcindeBASTA)
LUROVA_ENUM(lurova::CevapSohbet::contentPhotoLocation, "CevapSohbet+contentPhotoLocation", basta, sonda)

LUROVA_RECORD(lurova::Sohbet::SohbetSoundData, "Sohbet+SohbetSoundData", id, volume, pitch, loop,
              showPauseButton)
LUROVA_RECORD(lurova::Sohbet::Ad, "Sohbet+Ad", type, placement, odul)
LUROVA_RECORD(lurova::Sohbet::AyarlanacakDegisken, "Sohbet+AyarlanacakDegisken", degiskenAdi, degiskenDegeri,
              islem)
LUROVA_RECORD(lurova::Sohbet::GerekenDegisken, "Sohbet+GerekenDegisken", degiskenAdi, degiskenDegeri, kontrol)
LUROVA_RECORD(lurova::Sohbet::ContentImage, "Sohbet+ContentImage", imageId, gifId, bubblePhoto, image,
              additionalImages)
LUROVA_RECORD(lurova::Sohbet::Scratch, "Sohbet+Scratch", kazimaTipi, image, imageId, gifId, kazimaOrani,
              kazimaSonuBekleme, kazimaModu, kazimaSohbeti)
LUROVA_RECORD(lurova::CevapSohbet::EnerjiKonsantrasyon, "CevapSohbet+EnerjiKonsantrasyon", enerji, kons)
LUROVA_RECORD(lurova::TakipSohbeti, "TakipSohbeti", id, contentPhoto, fotografKonumu, aciklama, gostermeSansi,
              cevaplar, gerekenDegiskenler, tekrarlama, sohbetBititmindeAnamenuyeDon,
              anaMenuyeGitButonuOlustur)
LUROVA_RECORD(lurova::CevapSohbet, "CevapSohbet", cevapVaryasyonlari, cevapVaryasyonlariEng, contentImage,
              contentPhoto, contentPhotoId, gifId, frameColor, hasShadow, textOnTop, fotografKonum,
              ayarlanacakDegiskenler, secenekDegiskenleri, gerekenEnerjiKons, uIEnerjiKonsOverwrite,
              reklamGoster, showRewarded, ayarlananDegiskenler, gerekliDegiskenler, sonrakiSohbetHavuzu,
              takipSohbeti, ozelFonksiyon)
LUROVA_RECORD(lurova::Sohbet, "Sohbet", idIndex, oncelik, tekrarlama, bubbleColor, contentImage, soundData,
              videoDataName, reklam, contentPhoto, contentPhotoId, gifId, fotografKonum, ozelFonksiyon,
              aciklama, aciklamaEng, aciklamaBalonuYok, yeniFocusPaneliKullan, parlamaRengi, parlamaSuresi,
              birlestirilecekModlar, gostermeSansi, cevaplar, tepkiBalonuYok, balonTipi, ayarlananDegiskenler,
              gerekliDegiskenler, sohbetArkaplani, arkaplanDelay, sohbetHakkiMod, sohbetHakki,
              yokSayDegiskeni, yokSayilmaSohbeti, sayac, sayaSonuAnaMenuyeGit, sayacModu, sayacSohbeti,
              sayacTipi, sohbetBitimModu, sohbetBititmindeAnamenuyeDon, anaMenuyeGitButonuOlustur,
              sohbetEnerjisi, sohbetKonsantrasyonu, bottomButtonActive, bottomButtonMod2, bottomButtonText2,
              bottomButtonTextEng2, bottomButtonIcon2, bottomButtonReverse2, bottomButtonMod,
              bottomButtonText, bottomButtonTextEng, bottomButtonIcon, bottomButtonReverse, bottomButtonMod3,
              bottomButtonText3, bottomButtonTextEng3, bottomButtonIcon3, bottomButtonReverse3,
              bottomButtonGlowColor, bottomButtonGlowDuration, kazima, otomatikOdak, metniKaydet)
