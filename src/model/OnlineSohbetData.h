// One chat and its answers as the content packages carry them and the chat engine runs them.
#pragma once

#include "model/Record.h"
#include "model/Sohbet.h"

#include <QString>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

namespace lurova {

struct OnlineCevapSohbetData {
    std::vector<QString> cevapVaryasyonlari;
    QString imageID;
    QString bubblePhotoId;
    QString gifID;
    CevapSohbet::contentPhotoLocation fotografKonum = CevapSohbet::contentPhotoLocation::basta;
    BubbleColor frameColor = BubbleColor::color1;
    bool hasShadow = true;
    bool textOnTop = true;
    CevapSohbet::EnerjiKonsantrasyon gerekenEnerjiKons;
    std::optional<CevapSohbet::EnerjiKonsantrasyon> uIEnerjiKonsOverwrite;
    bool reklamGoster = false;
    bool showRewarded = false;
    QString sonrakiSohbetID;
    std::vector<Sohbet::AyarlanacakDegisken> ayarlananDegiskenler;
    std::vector<Sohbet::GerekenDegisken> gerekliDegiskenler;
    QString ozelFonksiyon;
};

struct OnlineSohbetData {
    using BubbleColor = lurova::BubbleColor;

    // The text scratch card or picture quiz of a chat.
    struct Scratch {
        Sohbet::Scratch::KazimaModuEnum kazimaTipi = Sohbet::Scratch::KazimaModuEnum::kapali;
        QString imageId;
        QString gifId;
        int kazimaOrani = 50;
        int kazimaSonuBekleme = 2;
        QString kazimaModu;
        QString kazimaSohbeti;
    };

    QString ID;
    Sohbet::SohbetOnceligi oncelik = Sohbet::SohbetOnceligi::normal;
    QString imageID;
    QString bubblePhotoId;
    Array<QString> additionalImages;
    QString gifID;
    Sohbet::SohbetSoundData soundData;
    QString videoDataName;
    Sohbet::Ad reklam;
    Sohbet::contentPhotoLocation fotografKonum = Sohbet::contentPhotoLocation::ayriBalondaBasta;
    BubbleColor bubbleColor = BubbleColor::color1;
    QString ozelFonksiyon;
    std::vector<QString> aciklamalar;
    bool aciklamaBalonuYok = false;
    bool yeniFocusPaneliKullan = false;
    Sohbet::GlowEffectColor parlamaRengi = Sohbet::GlowEffectColor::yok;
    float parlamaSuresi = 0;
    float arkaplanDelay = 0;
    std::vector<QString> birlestirilecekModlar;
    std::vector<OnlineCevapSohbetData> cevaplar;
    bool tepkiBalonuYok = false;
    Sohbet::typeOfAnswerBubble balonTipi = Sohbet::typeOfAnswerBubble::altAlta;
    std::vector<Sohbet::AyarlanacakDegisken> ayarlananDegiskenler;
    std::vector<Sohbet::GerekenDegisken> gerekliDegiskenler;
    QString sohbetHakkiMod;
    int sohbetHakki = 0;
    QString yokSayDegiskeni;
    QString yoksayilmaSohbetiID;
    int sayac = 0;
    bool sayaSonuAnaMenuyeGit = false;
    QString sayacModu;
    QString sayacSohbetiID;
    Sohbet::sayacTipiEnum sayacTipi = Sohbet::sayacTipiEnum::gorunmez;
    Sohbet::sohbetTekrarlama tekrarlama = Sohbet::sohbetTekrarlama::surekli;
    QString sohbetBitimModu;
    bool sohbetBititmindeAnamenuyeDon = true;
    bool anaMenuyeGitButonuOlustur = true;
    float sohbetEnerjisi = 0;
    float sohbetKonsantrasyonu = 0;
    bool bottomButtonActive = true;
    QString bottomButtonMod;
    QString bottomButtonText;
    QString bottomButtonTextEng;
    QString bottomButtonIcon;
    bool bottomButtonReverse = false;
    QString bottomButtonMod2;
    QString bottomButtonText2;
    QString bottomButtonTextEng2;
    QString bottomButtonIcon2;
    bool bottomButtonReverse2 = false;
    QString bottomButtonMod3;
    QString bottomButtonText3;
    QString bottomButtonTextEng3;
    QString bottomButtonIcon3;
    bool bottomButtonReverse3 = false;
    Sohbet::GlowEffectColor bottomButtonGlowColor = Sohbet::GlowEffectColor::yok;
    float bottomButtonGlowDuration = 0;
    Scratch kazima;
    bool otomatikOdak = false;
    bool metniKaydet = false;

    QString GetSohbetId() const { return ID; }
    // A camera chat: some answer takes a photograph.
    bool IsPhotographMode() const;
    // A gallery-photo chat: some answer picks a photo for a reading.
    bool IsFilePickerMode() const;
};

// The image registry, as the records ask it for the pictures they name.
class PictureLookup {
public:
    virtual ~PictureLookup() = default;
    // An address that an image can show; empty when the registry has no picture of that name.
    virtual QUrl GetSprite(const QString& name) const = 0;
};

// The pictures named by a chat's `imageID`, `bubblePhotoId` and `kazima.imageId`, and by an answer's
// `imageID`; empty when there is no registry or no such picture.
QUrl GetImage(const OnlineSohbetData& chat, const PictureLookup* registry);
QUrl GetBubblePhotoSprite(const OnlineSohbetData& chat, const PictureLookup* registry);
QUrl GetScratchImage(const OnlineSohbetData& chat, const PictureLookup* registry);
QUrl GetImage(const OnlineCevapSohbetData& answer, const PictureLookup* registry);

// The chats of a loaded package. One record sits in the cache and in every mode list it belongs to.
using SharedChat = std::shared_ptr<OnlineSohbetData>;
using ChatCollection = std::vector<SharedChat>;

// The first chat of the collection whose ID is exactly `id`; null when none is, and for null entries.
SharedChat findChat(const ChatCollection& chats, const QString& id);

// The timer chat, the next chat of an answer, the scratch chat and the substitute chat, each looked up by the
// id the record names. The first two search the package cache, the others the candidates of the current pick.
SharedChat CurrentSayacSohbeti(const OnlineSohbetData& chat, const ChatCollection& cache);
SharedChat CurrentSonrakiSohbetHavuzu(const OnlineCevapSohbetData& answer, const ChatCollection& cache);
SharedChat GetKazimaSohbet(const OnlineSohbetData& chat, const ChatCollection& candidates);
SharedChat GetYokSayilmaSohbet(const OnlineSohbetData& chat, const ChatCollection& candidates);

// The file names of the main and the small package for the chat variable "language": 0 Turkish, 1 English,
// any other number the device's own language.
QString GetOnlineDataPackageNameByLanguage(const QString& languageVariable, Language deviceLanguage);
QString GetOnlineSmallDataPackageNameByLanguage(const QString& languageVariable, Language deviceLanguage);

// A combined mode and the chat that the pick puts there for it.
struct AciklamaSohbetleri {
    explicit AciklamaSohbetleri(QString mode)
        : sohbet(std::make_shared<OnlineSohbetData>()), mod(std::move(mode))
    {}

    SharedChat sohbet;
    QString mod;
};

} // namespace lurova

LUROVA_RECORD(lurova::OnlineCevapSohbetData, "OnlineCevapSohbetData", cevapVaryasyonlari, imageID,
              bubblePhotoId, gifID, fotografKonum, frameColor, hasShadow, textOnTop, gerekenEnerjiKons,
              uIEnerjiKonsOverwrite, reklamGoster, showRewarded, sonrakiSohbetID, ayarlananDegiskenler,
              gerekliDegiskenler, ozelFonksiyon)
LUROVA_RECORD(lurova::OnlineSohbetData::Scratch, "OnlineSohbetData+Scratch", kazimaTipi, imageId, gifId,
              kazimaOrani, kazimaSonuBekleme, kazimaModu, kazimaSohbeti)
LUROVA_RECORD(lurova::OnlineSohbetData, "OnlineSohbetData", ID, oncelik, imageID, bubblePhotoId,
              additionalImages, gifID, soundData, videoDataName, reklam, fotografKonum, bubbleColor,
              ozelFonksiyon, aciklamalar, aciklamaBalonuYok, yeniFocusPaneliKullan, parlamaRengi,
              parlamaSuresi, arkaplanDelay, birlestirilecekModlar, cevaplar, tepkiBalonuYok, balonTipi,
              ayarlananDegiskenler, gerekliDegiskenler, sohbetHakkiMod, sohbetHakki, yokSayDegiskeni,
              yoksayilmaSohbetiID, sayac, sayaSonuAnaMenuyeGit, sayacModu, sayacSohbetiID, sayacTipi,
              tekrarlama, sohbetBitimModu, sohbetBititmindeAnamenuyeDon, anaMenuyeGitButonuOlustur,
              sohbetEnerjisi, sohbetKonsantrasyonu, bottomButtonActive, bottomButtonMod, bottomButtonText,
              bottomButtonTextEng, bottomButtonIcon, bottomButtonReverse, bottomButtonMod2, bottomButtonText2,
              bottomButtonTextEng2, bottomButtonIcon2, bottomButtonReverse2, bottomButtonMod3,
              bottomButtonText3, bottomButtonTextEng3, bottomButtonIcon3, bottomButtonReverse3,
              bottomButtonGlowColor, bottomButtonGlowDuration, kazima, otomatikOdak, metniKaydet)
